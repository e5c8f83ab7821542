#include "find/TextFolding.h"
#include "platform/TextCodec.h"

#include <QStringEncoder>
#include <QtTest>

// The index folds a file straight from its bytes: the same as decoding the
// bytes as the editor does and folding the text, whatever the encoding.
class FileFoldingTest : public QObject
{
    Q_OBJECT
private slots:
    void bytesFoldAsTheirText_data();
    void bytesFoldAsTheirText();
};

namespace {

QByteArray repeated(const QByteArray &piece, int count)
{
    QByteArray all;
    for (int i = 0; i < count; ++i)
        all += piece;
    return all;
}

// A text as a UTF-16 file with its mark.
QByteArray utf16File(const QString &text, bool bigEndian)
{
    QStringEncoder encoder(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE);
    return QByteArray(bigEndian ? "\xfe\xff" : "\xff\xfe") + QByteArray(encoder(text));
}

} // namespace

void FileFoldingTest::bytesFoldAsTheirText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("folded");

    const QByteArray eAcute = "\xc3\xa9";
    const QByteArray clef = "\xf0\x9d\x84\x9e";  // U+1D11E: two UTF-16 units
    QTest::newRow("ASCII") << QByteArray("Bonjour [b]MERCI[/b]") << QByteArray("bonjour merci");
    QTest::newRow("Windows-1252") << QByteArray("\xc9t\xe9 \x9c" "uvre \x80") << QByteArray("ete oeuvre \xe2\x82\xac");
    QTest::newRow("UTF-8") << QByteArray("\xc3\x89t\xc3\xa9 \xc5\x93uvre") << QByteArray("ete oeuvre");
    QTest::newRow("UTF-8 with a mark") << QByteArray("\xef\xbb\xbf\xc3\x89t\xc3\xa9") << QByteArray("ete");
    // A mark followed by what is not UTF-8: all of it is Windows-1252.
    QTest::newRow("mark then Windows-1252") << QByteArray("\xef\xbb\xbf\xe9t\xe9")
                                            << QByteArray("i\xc2\xbb\xc2\xbf" "ete");
    QTest::newRow("UTF-8 cut short") << QByteArray("\xc3\xa9t\xc3") << QByteArray("a\xc2\xa9ta");
    // Bytes that are not UTF-8 inside a tag make the whole file Windows-1252.
    QTest::newRow("Windows-1252 in a link") << QByteArray("[url=\xe9]ici[/url] \xc3\xa9t\xc3\xa9")
                                            << QByteArray("ici a\xc2\xa9ta\xc2\xa9");
    QTest::newRow("colour") << QByteArray("[#FF0000]rouge[/#FF0000] [#FF0000123]") << QByteArray("rouge [#ff0000123]");
    // A tag is markup however long its value, in every encoding; one left
    // unclosed is text.
    const QByteArray longPath = repeated("e", 600);
    QTest::newRow("long link of accents")
        << QByteArray("[url=" + repeated(eAcute, 600) + "]ici[/url]") << QByteArray("ici");
    QTest::newRow("long link of wide characters")
        << QByteArray("[url=" + repeated(clef, 600) + "]ici[/url]") << QByteArray("ici");
    QTest::newRow("long link in Windows-1252")
        << QByteArray("[url=" + repeated("\xe9", 600) + "]ici[/url]") << QByteArray("ici");
    QTest::newRow("long link of euro signs in Windows-1252")
        << QByteArray("[url=" + repeated("\x80", 600) + "]ici[/url]") << QByteArray("ici");
    QTest::newRow("long link left unclosed")
        << QByteArray("[url=" + repeated(eAcute, 600) + " ici") << QByteArray("[url=" + longPath + " ici");
    QTest::newRow("long tag in angle brackets")
        << QByteArray("<a href=\"" + longPath + "\">ici</a>") << QByteArray("ici");
    // A paragraph separator ends the line a value must keep to, as in the
    // editor.
    QTest::newRow("paragraph separator in a link") << QByteArray("[url=a\xe2\x80\xa9" "b]ici[/url]")
                                                   << QByteArray("[url=a b]ici");
    QTest::newRow("UTF-16 with its mark") << utf16File(u"\u00c9t\u00e9 [b]\u0152UVRE[/b]"_qs, false)
                                          << QByteArray("ete oeuvre");
    QTest::newRow("UTF-16 big-endian with its mark") << utf16File(u"\u00c9t\u00e9 [b]\u0152UVRE[/b]"_qs, true)
                                                     << QByteArray("ete oeuvre");
    // Without the mark its zero bytes are blanks between the letters.
    QTest::newRow("UTF-16 without a mark") << QByteArray("M\0o\0t\0", 6) << QByteArray("m o t");
}

void FileFoldingTest::bytesFoldAsTheirText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, folded);
    const std::string_view view(bytes.constData(), size_t(bytes.size()));
    const std::string direct = textfold::foldFile(view);
    QCOMPARE(QByteArray::fromStdString(direct), folded);
    QCOMPARE(direct, textfold::fold(QString::fromStdString(textcodec::decode(view).utf8)));
}

QTEST_MAIN(FileFoldingTest)
#include "tst_filefolding.moc"
