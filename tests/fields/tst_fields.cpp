/*
 * Tests the {{name|default}} fields of a text, from finding them to the text that is copied.
 * Scanning lists the distinct fields and their places, filling replaces them with answers,
 * defaults or built-in values, and textToCopy joins both with a question to the user and a memory
 * of the values given last. The helpers stand in for the surroundings: fixed built-in values
 * replace the clock and the clipboard, and a scripted dialog replaces the real one and records
 * what it was asked. The remaining tests cover names typed for a new field, spans for the editor
 * and the names used across several texts.
 */
#include "fields/BuiltIns.h"
#include "fields/FieldNames.h"
#include "fields/FieldScan.h"
#include "fields/FieldValues.h"
#include "fields/Filling.h"
#include "fields/TextToCopy.h"

#include <QtTest>

using namespace fields;

namespace {

// Date, time and clipboard, in that order. Being fixed, they let the expected texts be spelled out
// in full.
const BuiltInValues kBuiltIns{QStringLiteral("24/05/2026"), QStringLiteral("14:05"), QStringLiteral("presse")};
const BuiltInsNow kBuiltInsNow = [] { return kBuiltIns; };

// Each distinct field as "name=default@built-in".
QStringList described(const FieldScan &found)
{
    // Indexed by the integer value of Field::builtIn, so the order must match the enum: an
    // ordinary field first, then date, time and clipboard.
    static const char *const kinds[] = {"", "@date", "@time", "@clipboard"};
    QStringList fields;
    for (const Field &field : found.fields)
        fields.append(field.name + (field.defaultValue ? u'=' + *field.defaultValue : QString()) +
                      QLatin1String(kinds[int(field.builtIn)]));
    return fields;
}

// "key=value" rows.
Answers answersOf(const QStringList &rows)
{
    // The key ends at the first '=' and the value is all that follows, so a value may itself hold
    // '='. The row "a=" gives an empty answer, which is not the same as no answer: "<{{a|x}}>"
    // then becomes "<>" and not "<x>".
    Answers answers;
    for (const QString &row : rows)
        answers.insert(row.section(u'=', 0, 0), row.section(u'=', 1));
    return answers;
}

// A dialog that answers with given values and records what it was asked.
struct ScriptedAsk {
    // Without a value the dialog counts as cancelled, which is also the state of a fresh
    // ScriptedAsk.
    std::optional<QStringList> answer;
    // Holds the prompts of the latest call only; each call overwrites them.
    QList<FieldPrompt> prompts;
    int notAsked = -1;
    int calls = 0;

    AskValues seam()
    {
        // The returned function keeps a pointer to this object, which must therefore outlive it
        // and stay where it is.
        return [this](const QList<FieldPrompt> &asked, int notAskedCount) {
            ++calls;
            prompts = asked;
            notAsked = notAskedCount;
            return answer;
        };
    }
    QStringList initialValues() const
    {
        QStringList values;
        for (const FieldPrompt &prompt : prompts)
            values.append(prompt.name + u'=' + prompt.initialValue);
        return values;
    }
};

// "{{f1|d1}} {{f2}} ..." up to `count` distinct fields, odd ones with a default.
QString manyFields(int count)
{
    QString text;
    // arg() replaces both %1 of the odd form. A count of 3 gives "{{f1|d1}} {{f2}} {{f3|d3}} ",
    // with a space at the end.
    for (int k = 1; k <= count; ++k)
        text += k % 2 ? QStringLiteral("{{f%1|d%1}} ").arg(k) : QStringLiteral("{{f%1}} ").arg(k);
    return text;
}

} // namespace

class FieldsTest : public QObject
{
    Q_OBJECT
private slots:
    void listsEachFieldOnce_data();
    void listsEachFieldOnce();
    void spansForTheEditor();
    void fills_data();
    void fills();
    void builtInsInTheInterfaceLanguage_data();
    void builtInsInTheInterfaceLanguage();
    void copyAsksTheFieldsAndRemembersTheValues();
    void copyWithoutFieldsToAskAsksNothing_data();
    void copyWithoutFieldsToAskAsksNothing();
    void asksThirtyFieldsAndFillsTheOthersFromTheirDefaults();
    void fillsAMegabyteText();
    void namesForANewField_data();
    void namesForANewField();
    void fieldsUsedInTexts();
};

void FieldsTest::listsEachFieldOnce_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("plain");

    // A text is plain when it has no field to fill; the next row shows that escaped braces do not
    // change that.
    QTest::newRow("no field") << "Bonjour {x}" << QStringList{} << true;
    QTest::newRow("escape only") << "\\{{x}}" << QStringList{} << true;
    QTest::newRow("case-insensitive, first spelling and first default")
        << "{{Pseudo}} et {{pseudo|membre}} puis {{PSEUDO|autre}}" << QStringList{"Pseudo=membre"} << false;
    QTest::newRow("order of first appearance") << "{{b}} {{a}} {{ b }}" << QStringList{"b", "a"} << false;
    QTest::newRow("non-Latin case") << "{{ИМЯ}} {{имя}}" << QStringList{"ИМЯ"} << false;
    // Built-in names are known in all three languages at once. Names of the same kind are not
    // merged: date and Fecha stay two fields.
    QTest::newRow("built-ins in three languages")
        << "{{date}} {{Fecha}} {{heure}} {{TIME}} {{hora}} {{presse-papiers}} {{clipboard}} {{portapapeles}}"
        << QStringList{"date@date",       "Fecha@date",     "heure@time",          "TIME@time",
                       "hora@time",       "presse-papiers@clipboard", "clipboard@clipboard", "portapapeles@clipboard"}
        << false;
}

void FieldsTest::listsEachFieldOnce()
{
    QFETCH(QString, text);
    QFETCH(QStringList, fields);
    QFETCH(bool, plain);
    const FieldScan found = scan(text);
    QCOMPARE(described(found), fields);
    QCOMPARE(found.isPlain(), plain);
}

void FieldsTest::spansForTheEditor()
{
    // Each span is a start and a length. "[url=" takes 5 characters, so {{lien}} starts at 5 and
    // is 8 long; the "]" is at 13, so {{titre|x}} starts at 14 and is 11 long. The escaped field
    // and the empty braces give no span.
    QCOMPARE(fieldSpans(u"[url={{lien}}]{{titre|x}}[/url] \\{{a}} {{}}"), (QList<Span>{{5, 8}, {14, 11}}));
    QCOMPARE(fieldSpans(u"sans champ"), QList<Span>{});
}

void FieldsTest::fills_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("filled");

    QTest::newRow("one answer for every spelling") << "{{pseudo}}, {{Pseudo|x}}" << QStringList{"pseudo=Alice"}
                                                   << "" << "Alice, Alice";
    // Filling uses the default written at each place, whereas the list of fields keeps only the
    // first one. The third place has neither answer nor default and stays as it is.
    QTest::newRow("each place its own default") << "{{a|x}} {{a|y}} {{a}}" << QStringList{} << "" << "x y {{a}}";
    QTest::newRow("left as written") << "Bonjour {{ pseudo }} !" << QStringList{} << "" << "Bonjour {{ pseudo }} !";
    // The backslash is dropped and the braces after it stay, even though the field has an answer.
    QTest::newRow("escape") << "\\{{a}} {{a}}" << QStringList{"a=1"} << "" << "{{a}} 1";
    QTest::newRow("in markup") << "[url={{lien}}]{{titre}}[/url]"
                               << QStringList{"lien=https://example.org", "titre=Exemple"} << ""
                               << "[url=https://example.org]Exemple[/url]";
    // The answer for a contains {{b}}, and b has an answer too, yet only the {{b}} of the text
    // itself becomes B. Filling a second time over its own result would break this.
    QTest::newRow("values are never read again")
        << "{{a}}{{b}}" << QStringList{"a={{b}} [b]x[/b] \\{{", "b=B"} << "" << "{{b}} [b]x[/b] \\{{B";
    QTest::newRow("empty answer") << "<{{a|x}}>" << QStringList{"a="} << "" << "<>";
    QTest::newRow("built-ins") << "{{date}} {{HEURE}} {{portapapeles}}" << QStringList{} << "presse"
                               << "24/05/2026 14:05 presse";
    QTest::newRow("built-in over an answer and a default") << "{{clipboard|x}}" << QStringList{"clipboard=y"}
                                                           << "presse" << "presse";
    QTest::newRow("clipboard without text") << "[{{presse-papiers}}]" << QStringList{} << "" << "[]";
}

void FieldsTest::fills()
{
    QFETCH(QString, text);
    QFETCH(QStringList, answers);
    QFETCH(QString, clipboard);
    QFETCH(QString, filled);
    // A copy, so that each row can bring its own clipboard and the shared constant stays
    // untouched.
    BuiltInValues builtIns = kBuiltIns;
    builtIns.clipboard = clipboard;
    QCOMPARE(fill(text, answersOf(answers), builtIns), filled);
}

void FieldsTest::builtInsInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("French") << u"Fran\u00e7ais"_qs << "04/05/2026" << "09:07"
                            << QStringList{"date", "heure", "presse-papiers"};
    // Spanish is the row without leading zeros and with a two-digit year; a one-digit day, month
    // and hour make the difference visible.
    QTest::newRow("Spanish") << "Espagnol" << "4/5/26" << "9:07" << QStringList{"fecha", "hora", "portapapeles"};
    QTest::newRow("English") << "English" << "04/05/2026" << "09:07" << QStringList{"date", "time", "clipboard"};
    // A language the program does not know gets the English names.
    QTest::newRow("a language added by the user") << "Deutsch" << "04/05/2026" << "09:07"
                                                  << QStringList{"date", "time", "clipboard"};
}

void FieldsTest::builtInsInTheInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QStringList, names);
    // The 30 seconds must neither show nor round the minute up to 9:08.
    const QDateTime now(QDate(2026, 5, 4), QTime(9, 7, 30));
    const BuiltInValues values = builtInValues(interfaceLocale(language), now, QStringLiteral("copié"));
    QCOMPARE(values.date, date);
    QCOMPARE(values.time, time);
    QCOMPARE(values.clipboard, QStringLiteral("copié"));
    QCOMPARE(builtInNames(language), names);
    // Each name the menu offers is a built-in whatever the language.
    const BuiltIn kinds[] = {BuiltIn::Date, BuiltIn::Time, BuiltIn::Clipboard};
    // The lookup is given the name already case-folded. Both arrays run in the order date, time,
    // clipboard.
    for (int k = 0; k < 3; ++k)
        QCOMPARE(builtInNamed(names[k].toCaseFolded()), kinds[k]);
}

void FieldsTest::copyAsksTheFieldsAndRemembersTheValues()
{
    FieldValues memory;
    ScriptedAsk ask;

    // Answers go by the order of the prompts. The date is not asked and pseudo is asked once, so
    // two answers fill four places.
    ask.answer = QStringList{"Alice", "Règles"};
    const QString first = QStringLiteral("{{pseudo|membre}} {{date}} [b]{{section}}[/b] {{pseudo}}");
    QCOMPARE(textToCopy(first, memory, kBuiltInsNow, ask.seam()), u"Alice 24/05/2026 [b]Règles[/b] Alice"_qs);
    QCOMPARE(ask.initialValues(), (QStringList{"pseudo=membre", "section="}));
    QCOMPARE(ask.notAsked, 0);

    // The text edited since: the values given last come first, in whatever
    // case the name is written; a new field shows its default.
    ask.answer = QStringList{"Bob", "Aide", "x"};
    QCOMPARE(textToCopy(QStringLiteral("{{PSEUDO|invité}} {{Section}} {{lien|https://}}"), memory, kBuiltInsNow,
                        ask.seam()),
             QStringLiteral("Bob Aide x"));
    QCOMPARE(ask.initialValues(), (QStringList{"PSEUDO=Alice", "Section=Règles", "lien=https://"}));

    // Escape: nothing is copied and nothing is remembered.
    ask.answer = std::nullopt;
    QCOMPARE(textToCopy(first, memory, kBuiltInsNow, ask.seam()), std::nullopt);
    ask.answer = QStringList{"Carol", "Fin"};
    textToCopy(first, memory, kBuiltInsNow, ask.seam());
    // Bob and Aide come from the second copy: the cancelled one in between did not replace them.
    QCOMPARE(ask.initialValues(), (QStringList{"pseudo=Bob", "section=Aide"}));
}

void FieldsTest::copyWithoutFieldsToAskAsksNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<bool>("readsBuiltIns");
    QTest::newRow("no field: the text as it is") << "a \\ b {c} {{}}\r\n" << "a \\ b {c} {{}}\r\n" << false;
    QTest::newRow("built-ins only") << "{{fecha}} {{hora}}" << "24/05/2026 14:05" << true;
    // Here the backslash stays, unlike in fill(), because a text without fields is copied as
    // written.
    QTest::newRow("escape only: the text as it is") << "\\{{x}}" << "\\{{x}}" << false;
}

void FieldsTest::copyWithoutFieldsToAskAsksNothing()
{
    QFETCH(QString, text);
    QFETCH(QString, copied);
    QFETCH(bool, readsBuiltIns);
    FieldValues memory;
    ScriptedAsk ask;
    int reads = 0;
    const BuiltInsNow countedReads = [&] {
        ++reads;
        return kBuiltIns;
    };
    // The scripted dialog has no answer set, so a needless question would also cancel the copy.
    QCOMPARE(textToCopy(text, memory, countedReads, ask.seam()), copied);
    QCOMPARE(ask.calls, 0);
    // A text without fields never reads the clipboard.
    QCOMPARE(reads, readsBuiltIns ? 1 : 0);
}

void FieldsTest::asksThirtyFieldsAndFillsTheOthersFromTheirDefaults()
{
    // 35 fields and the built-ins, which are not asked and do not count.
    const QString text = QStringLiteral("{{date}} ") + manyFields(35) + QStringLiteral("{{time}} {{f2}}");
    FieldValues memory;
    ScriptedAsk ask;
    QStringList values;
    // One answer for each prompt, v1 to v30; the checks below pin the limit at 30.
    for (int k = 1; k <= kMaxAskedFields; ++k)
        values.append(QStringLiteral("v%1").arg(k));
    ask.answer = values;

    const std::optional<QString> copied = textToCopy(text, memory, kBuiltInsNow, ask.seam());
    QCOMPARE(ask.prompts.size(), kMaxAskedFields);
    QCOMPARE(ask.prompts.first().name, QStringLiteral("f1"));
    QCOMPARE(ask.prompts.last().name, QStringLiteral("f30"));
    QCOMPARE(ask.notAsked, 5);
    QVERIFY(copied);
    QVERIFY(copied->startsWith(QStringLiteral("24/05/2026 v1 v2 v3 ")));
    // Past the limit, f31, f33 and f35 take their defaults, while f32 and f34 have none and stay
    // as written. The repeated f2 at the end still gets its answer, as it was among those asked.
    QVERIFY(copied->endsWith(QStringLiteral("v29 v30 d31 {{f32}} d33 {{f34}} d35 14:05 v2")));

    const FieldScan thousands = scan(manyFields(5000));
    QCOMPARE(thousands.asked().size(), kMaxAskedFields);
    QCOMPARE(thousands.notAskedCount(), 4970);
}

void FieldsTest::fillsAMegabyteText()
{
    const QString paragraph = QStringLiteral(
        "Bonjour {{pseudo|membre}}, merci de poster dans [url={{lien}}]{{section}}[/url] ; "
        "le code {if (a) {b();}} n'est pas un champ, \\{{ non plus. Le {{date}}.\r\n");
    QString text;
    // Only whole paragraphs are added, so the division below is exact.
    while (text.size() < 1024 * 1024)
        text += paragraph;
    const int paragraphs = int(text.size() / paragraph.size());

    const FieldScan found = scan(text);
    QCOMPARE(described(found), (QStringList{"pseudo=membre", "lien", "section", "date@date"}));
    // Four fields and the escaped braces make five occurrences per paragraph: an escape is
    // recorded as a place too, though it is not a field.
    QCOMPARE(found.occurrences.size(), qsizetype(paragraphs) * 5);

    const QString expected = QStringLiteral("Bonjour Alice, merci de poster dans [url=https://x.org]Aide[/url] ; "
                                            "le code {if (a) {b();}} n'est pas un champ, {{ non plus. Le 24/05/2026.\r\n")
                                 .repeated(paragraphs);
    // This overload takes the scan made above together with the text it came from.
    QCOMPARE(fill(text, found, answersOf({"pseudo=Alice", "lien=https://x.org", "section=Aide"}), kBuiltIns),
             expected);
}

void FieldsTest::namesForANewField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("inserted");

    QTest::newRow("word") << "pseudo" << true << "{{pseudo}}";
    QTest::newRow("spaces around") << " nom du forum " << true << "{{nom du forum}}";
    QTest::newRow("dash, underscore, digit") << "lien-2_b" << true << "{{lien-2_b}}";
    QTest::newRow("Greek") << "όνομα" << true << "{{όνομα}}";
    QTest::newRow("40 characters") << QString(40, u'x') << true << "{{" + QString(40, u'x') + "}}";
    QTest::newRow("41 characters") << QString(41, u'x') << false << "";
    // The limit of 40 applies after trimming: 42 characters are typed here and the name is
    // accepted.
    QTest::newRow("40 characters, spaces around")
        << u' ' + QString(40, u'x') + u' ' << true << "{{" + QString(40, u'x') + "}}";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("spaces only") << "   " << false << "";
    QTest::newRow("bar") << "a|b" << false << "";
    QTest::newRow("closing braces") << "a}}b" << false << "";
    QTest::newRow("brace") << "a{b" << false << "";
    QTest::newRow("dot") << "a.b" << false << "";
}

void FieldsTest::namesForANewField()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, inserted);
    QCOMPARE(isFieldName(typed), accepted);
    if (accepted) {
        QCOMPARE(fieldText(typed), inserted);
        // The inserted text must scan back to the trimmed name alone, with no default and no
        // built-in kind.
        QCOMPARE(described(scan(inserted)), QStringList{typed.trimmed()});
    }
}

void FieldsTest::fieldsUsedInTexts()
{
    UsedFieldNames used;
    used.addText(u"{{Section}} {{pseudo|x}} {{date}}");
    used.addText(u"{{section}} {{Lien}} {{clipboard}} \\{{échappé}}");
    used.addText(u"Sans champ");
    // Names are merged and sorted without regard to case: a case-sensitive order would put Section
    // before pseudo. The first spelling is kept, and built-ins and escaped fields are left out.
    QCOMPARE(used.names(), (QStringList{"Lien", "pseudo", "Section"}));
}

QTEST_MAIN(FieldsTest)
#include "tst_fields.moc"
