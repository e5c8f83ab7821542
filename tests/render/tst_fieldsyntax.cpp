/*
 * Checks which parts of a text render::findFieldPieces reports as {{name}} fields, with or without
 * a default, and as \{{ escapes. described() turns the reported offsets into readable lines, and
 * inUtf16() and inUtf8() run it on the two encodings so that one expected list serves both.
 * Malformed bytes are tried in UTF-8 alone, and the last test compares the set of name characters
 * with Qt's own categories over the whole code space.
 */
#include "render/FieldNameCharacters.h"
#include "render/FieldSyntax.h"

#include <QtTest>

#include <string>

namespace {

// Each piece as "whole text => name|default", or "whole text => escape".
template <class Text>
QStringList described(const Text &text, QString (*toQString)(const Text &))
{
    // For example, "{{ a |x}}" gives "{{ a |x}} => a |x" without the space after the name, that is
    // "a|x" after the arrow: the whole piece keeps its spaces and the name does not.
    QStringList pieces;
    for (const render::FieldPiece &piece : render::findFieldPieces(text)) {
        // Offsets count units of the text's own encoding, with the end excluded: an accented e is
        // one unit in UTF-16 and two in UTF-8. substr wants a length, hence the subtraction.
        const auto part = [&](std::size_t begin, std::size_t end) { return toQString(text.substr(begin, end - begin)); };
        QString description = part(piece.begin, piece.end) + QStringLiteral(" => ");
        if (piece.kind == render::FieldPiece::Kind::Escape) {
            description += QStringLiteral("escape");
        } else {
            description += part(piece.nameBegin, piece.nameEnd);
            // Keeps an empty default apart from none: "{{pseudo|}}" gives "pseudo|" and
            // "{{pseudo}}" gives "pseudo".
            if (piece.hasDefault)
                description += u'|' + part(piece.defaultBegin, piece.defaultEnd);
        }
        pieces.append(description);
    }
    return pieces;
}

QString fromUtf16(const std::u16string_view &text) { return QStringView(text.data(), qsizetype(text.size())).toString(); }
QString fromUtf8(const std::string_view &text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QStringList inUtf16(const QString &text)
{
    // A named copy, because the view passed on the next line points into it and must not outlive
    // it.
    const std::u16string units(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size()));
    return described(std::u16string_view(units), fromUtf16);
}

QStringList inUtf8(const QByteArray &text)
{
    return described(std::string_view(text.constData(), std::size_t(text.size())), fromUtf8);
}

// A second definition of the allowed characters, made from Qt's tables, for the last test. Beyond
// letters, marks and decimal digits it takes space, dash and underscore; superscript digits and
// Roman numeral signs have other number categories and are refused.
bool nameCharacterByQt(char32_t c)
{
    if (c == ' ' || c == '-' || c == '_')
        return true;
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
        return true;
    default:
        return false;
    }
}

} // namespace

class FieldSyntaxTest : public QObject
{
    Q_OBJECT
private slots:
    void findsFields_data();
    void findsFields();
    void malformedUtf8IsNoName_data();
    void malformedUtf8IsNoName();
    void nameCharactersAreLettersMarksAndDigitsOfEveryScript();
};

void FieldSyntaxTest::findsFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("pieces");

    const QString fortyLetters(40, u'a');
    // Each of these letters takes two units in UTF-16 and four bytes in UTF-8. Forty make 80 units
    // or 160 bytes, so these rows show that the limit counts characters.
    const QString fortyOutsideTheBmp = QStringLiteral("\U00010400").repeated(40);

    QTest::newRow("name") << "Bonjour {{pseudo}} !" << QStringList{"{{pseudo}} => pseudo"};
    QTest::newRow("default") << "{{pseudo|membre}}" << QStringList{"{{pseudo|membre}} => pseudo|membre"};
    QTest::newRow("empty default") << "{{pseudo|}}" << QStringList{"{{pseudo|}} => pseudo|"};
    QTest::newRow("bar in a default") << "{{a|x|y}}" << QStringList{"{{a|x|y}} => a|x|y"};
    // The default ends at the first pair of closing braces, so it is "[b]Mod[/b] {x" and the last
    // brace stays outside the piece.
    QTest::newRow("markup in a default") << "{{sig|[b]Mod[/b] {x}}}" << QStringList{"{{sig|[b]Mod[/b] {x}} => sig|[b]Mod[/b] {x"};
    QTest::newRow("spaces around and inside") << "{{ nom du forum }}" << QStringList{"{{ nom du forum }} => nom du forum"};
    QTest::newRow("digits, dash, underscore") << "{{mot-clé_2}}" << QStringList{"{{mot-clé_2}} => mot-clé_2"};
    QTest::newRow("inside markup") << "[url={{lien}}]{{titre}}[/url]"
                                   << QStringList{"{{lien}} => lien", "{{titre}} => titre"};
    QTest::newRow("side by side") << "{{a}}{{b}}" << QStringList{"{{a}} => a", "{{b}} => b"};
    QTest::newRow("third closing brace") << "{{a}}}" << QStringList{"{{a}} => a"};
    // The first brace cannot open a field, since a name may not begin with a brace; the search
    // moves on by one and finds "{{x}}".
    QTest::newRow("third opening brace") << "{{{x}}}" << QStringList{"{{x}} => x"};
    QTest::newRow("Cyrillic") << "{{имя}}" << QStringList{"{{имя}} => имя"};
    QTest::newRow("Japanese") << "{{名前}}" << QStringList{"{{名前}} => 名前"};
    QTest::newRow("Arabic, with its digit") << "{{اسم ٣}}" << QStringList{"{{اسم ٣}} => اسم ٣"};
    QTest::newRow("Devanagari, with its marks") << "{{नाम}}" << QStringList{"{{नाम}} => नाम"};
    QTest::newRow("letter outside the BMP") << "{{\U00010400}}" << QStringList{"{{\U00010400}} => \U00010400"};
    QTest::newRow("40 characters") << "{{" + fortyLetters + "}}" << QStringList{"{{" + fortyLetters + "}} => " + fortyLetters};
    QTest::newRow("40 characters outside the BMP")
        << "{{" + fortyOutsideTheBmp + "}}" << QStringList{"{{" + fortyOutsideTheBmp + "}} => " + fortyOutsideTheBmp};
    // One character too many makes it no field at all; the name is not cut to forty.
    QTest::newRow("41 characters") << "{{" + fortyLetters + "b}}" << QStringList{};
    // The spaces around a name do not count; those inside do.
    QTest::newRow("40 characters, spaces around")
        << "{{ " + fortyLetters + " }}" << QStringList{"{{ " + fortyLetters + " }} => " + fortyLetters};
    // 19 letters, a space and 20 letters are exactly 40, so the inner space uses up one place.
    const QString fortyWithASpace = QString(19, u'a') + u' ' + QString(20, u'a');
    QTest::newRow("40 characters with a space inside, spaces around a default")
        << "{{  " + fortyWithASpace + "  |x}}"
        << QStringList{"{{  " + fortyWithASpace + "  |x}} => " + fortyWithASpace + "|x"};
    QTest::newRow("40 characters outside the BMP, spaces around")
        << "{{   " + fortyOutsideTheBmp + " }}"
        << QStringList{"{{   " + fortyOutsideTheBmp + " }} => " + fortyOutsideTheBmp};
    QTest::newRow("41 characters outside the BMP") << "{{" + fortyOutsideTheBmp + "\U00010400}}" << QStringList{};
    QTest::newRow("unclosed") << "{{pseudo" << QStringList{};
    QTest::newRow("half closed") << "{{pseudo} et {b}" << QStringList{};
    QTest::newRow("lone opening") << "a {{ b" << QStringList{};
    QTest::newRow("empty") << "{{}}" << QStringList{};
    QTest::newRow("only spaces") << "{{   }}" << QStringList{};
    QTest::newRow("no name before the bar") << "{{|x}}" << QStringList{};
    QTest::newRow("single braces of code") << "if (x) { f({a}); }" << QStringList{};
    QTest::newRow("punctuation") << "{{a.b}} {{a/b}} {{a\tb}} {{a😀}}" << QStringList{};
    QTest::newRow("line break in a name") << "{{a\n}}" << QStringList{};
    // A line end gives up the piece, but the search goes on after it and still finds {{b}}.
    QTest::newRow("line break in a default") << "{{a|x\r\ny}} {{b}}" << QStringList{"{{b}} => b"};
    // A new opening inside a default abandons the first field, and the second is then read on its
    // own.
    QTest::newRow("opening in a default") << "{{a|x {{b}}" << QStringList{"{{b}} => b"};
    QTest::newRow("escape") << "\\{{pseudo}}" << QStringList{"\\{{ => escape"};
    QTest::newRow("escape then a field") << "a\\{{b}} {{c}}" << QStringList{"\\{{ => escape", "{{c}} => c"};
    // The escape ends the unfinished field and is reported alone; the b after it is not a field
    // either.
    QTest::newRow("escape ends a default") << "{{a|x\\{{b}}" << QStringList{"\\{{ => escape"};
    // A backslash means something only before an opening; here it is the default's last character.
    QTest::newRow("backslash inside a default") << "{{a|x\\}}" << QStringList{"{{a|x\\}} => a|x\\"};
}

void FieldSyntaxTest::findsFields()
{
    QFETCH(QString, text);
    QFETCH(QStringList, pieces);
    QCOMPARE(inUtf16(text), pieces);
    QCOMPARE(inUtf8(text.toUtf8()), pieces);
}

void FieldSyntaxTest::malformedUtf8IsNoName_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("pieces");
    QTest::newRow("well formed") << QByteArray("{{\xc3\xa9t\xc3\xa9}}") << QStringList{"{{été}} => été"};
    // In UTF-8, E9 announces two more bytes, and the t after it is not one of them.
    QTest::newRow("Latin-1 bytes") << QByteArray("{{\xe9t\xe9}}") << QStringList{};
    // These two bytes would give the letter a (0x61), which has to be written in one byte; a lax
    // decoder would accept the name.
    QTest::newRow("overlong letter") << QByteArray("{{\xc1\xa1}}") << QStringList{};
    QTest::newRow("cut sequence") << QByteArray("{{\xe0\xa4}}") << QStringList{};
    // The bytes of U+D800, half of a UTF-16 pair and no character by itself.
    QTest::newRow("encoded surrogate") << QByteArray("{{\xed\xa0\x80}}") << QStringList{};
}

void FieldSyntaxTest::malformedUtf8IsNoName()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, pieces);
    // Bytes go in directly, since passing through QString would replace the malformed ones.
    QCOMPARE(inUtf8(text), pieces);
}

void FieldSyntaxTest::nameCharactersAreLettersMarksAndDigitsOfEveryScript()
{
    int differences = 0;
    // Surrogates are included: Qt puts them in a category of their own, so neither definition may
    // accept them.
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (render::isFieldNameCharacter(c) != nameCharacterByQt(c)) {
            // Only the first five differences are printed, but all of them are counted for the
            // comparison below.
            if (++differences <= 5)
                qWarning("U+%04X differs from Qt's categories", unsigned(c));
        }
    }
    QCOMPARE(differences, 0);
}

// Nothing here needs an event loop or an application object.
QTEST_APPLESS_MAIN(FieldSyntaxTest)
#include "tst_fieldsyntax.moc"
