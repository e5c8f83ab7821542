/*
 * Lays out on disk what a benchmark run starts from. The store holds generated speeches that
 * depend only on their count, so equal counts give equal stores. The program folder's settings
 * then point at that store and select its forum; both sides take the forum's name from kForum,
 * which keeps them in step. A step that fails throws, except a refused hard link, which falls back
 * to a copy.
 */
#include "StartupFolders.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace startupfolders {

namespace {

struct Topic {
    const char *title;
    // Used as a printf pattern with the speech's number as its one argument, so it may hold one
    // %d, and a literal percent sign must be doubled.
    const char *text;
};

const std::array<Topic, 6> kTopics = {{
    {"Bienvenue", "Bonjour et bienvenue sur le forum !\r\nAvant de poster, lisez les [b]règles[/b] "
                  "et présentez-vous dans la section prévue."},
    {"Mot de passe", "Pour changer votre mot de passe, allez dans [i]Panneau de l'utilisateur[/i] puis "
                     "[i]Profil[/i].\r\nSi vous l'avez oublié, suivez le lien [url=https://exemple.org/mdp]mot "
                     "de passe oublié[/url]."},
    {"Doublon", "Ce sujet existe déjà : [url=https://exemple.org/t/%d]le sujet d'origine[/url].\r\nJe ferme "
                "celui-ci, merci de poursuivre là-bas."},
    {"Titre du sujet", "Merci de donner à votre sujet un titre qui décrit le problème.\r\n[quote]Aide "
                       "SVP[/quote] ne permet à personne de vous aider."},
    {"Capture", "Pour joindre une capture d'écran :\r\n[list]\r\n[*]appuyez sur Impr. écran\r\n[*]collez-la "
                "dans un hébergeur\r\n[*]mettez le lien entre [img] et [/img][/list]"},
    {"Résolu", "Si votre problème est réglé, ajoutez [b][Résolu][/b] au titre de votre premier message.\r\n"
               "Bonne continuation !"},
}};

void writeFile(const fs::path &file, const std::string &contents)
{
    std::ofstream stream(file, std::ios::binary);
    stream << contents;
    // The flush brings out write errors that buffering would hide until the destructor, which
    // reports nothing; a failed open is caught here too.
    if (!stream.flush())
        throw std::runtime_error("cannot write " + file.string());
}

std::string numbered(const char *pattern, int number)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, pattern, number);
    return buffer;
}

} // namespace

fs::path makeWorkFolder(const std::string &prefix)
{
    std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place, so the pattern itself becomes the name of the folder it
    // created.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
    return pattern;
}

void makeStore(const fs::path &folder, int texts)
{
    const fs::path forum = folder / kForum;
    fs::create_directories(forum);
    for (int number = 0; number < texts; ++number) {
        const Topic &topic = kTopics[size_t(number) % kTopics.size()];
        // The six titles repeat, so the number keeps file names apart: speech 8 takes topic 8 % 6
        // = 2 and becomes "00008 Doublon.txt".
        const std::string title = numbered("%05d ", number) + topic.title;
        const std::string text = numbered(topic.text, number);
        writeFile(forum / (title + ".txt"), text);
        if (number % 7 == 0)
            writeFile(forum / (title + ".English"), "Hello, and thank you for your message.\r\n" + text);
        // Multiples of 21 are also multiples of 7, so speech 21 gets .txt, .English and .Court
        // files.
        if (number % 21 == 0)
            writeFile(forum / (title + ".Court"), std::string(topic.title) + " : voir les règles.");
    }
}

void makeProgramFolder(const fs::path &folder, const std::vector<fs::path> &programs, const fs::path &languageFile,
                       const fs::path &store, const std::string &spellingLanguage)
{
    fs::create_directories(folder);
    for (const fs::path &program : programs) {
        const fs::path copy = folder / program.filename();
        std::error_code linkError;
        fs::create_hard_link(program, copy, linkError);
        if (linkError)
            fs::copy_file(program, copy);
    }
    fs::copy_file(languageFile, folder / "langues.ini");
    std::string settings = "[Tessaloquin]\r\nCanneds=" + store.string() + "/\r\nLangue=" + kForum
                         + "\r\nLangue2=English\r\n";
    // With no language given, the section is left out altogether rather than written with an empty
    // value.
    if (!spellingLanguage.empty())
        settings += "[Orthographe]\r\n" + std::string(kForum) + "=" + spellingLanguage + "\r\n";
    writeFile(folder / "configuration.ini", settings);
}

} // namespace startupfolders
