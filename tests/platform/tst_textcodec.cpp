/*
 * Checks how the bytes of a text file become UTF-8 text and turn back into bytes. Decoding has to
 * find the encoding from the bytes alone, and encoding with that result must give the same bytes
 * again. When the wanted encoding cannot hold the text, or its bytes would be read back as
 * something else, encoding switches to UTF-8 and reports so through its last argument. One test
 * goes through the textfile functions instead, which also settle the line ends.
 */
#include "platform/TextCodec.h"
#include "platform/TextFile.h"

#include <QStringEncoder>
#include <QtTest>

using textcodec::Encoding;

// Lets the enumeration travel through Qt's meta type system, which holds the columns of the test
// data.
Q_DECLARE_METATYPE(Encoding)

class TextCodecTest : public QObject
{
    Q_OBJECT
private slots:
    void decodesAndKeepsBytes_data();
    void decodesAndKeepsBytes();
    void anEditKeepsUtf16_data();
    void anEditKeepsUtf16();
    void unrepresentableTextFallsBackToUtf8();
    void textReadBackOtherwiseFallsBackToUtf8_data();
    void textReadBackOtherwiseFallsBackToUtf8();
    void htmlReferencesForUnrepresentable();
};

void TextCodecTest::decodesAndKeepsBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("unknown");

    const auto row = [](const char *name, const QByteArray &bytes, Encoding encoding, const QString &text,
                        bool unknown = false) {
        QTest::newRow(name) << bytes << encoding << text << unknown;
    };
    row("ascii is Windows-1252", "Bonjour\r\n", Encoding::Windows1252, u"Bonjour\r\n"_qs);
    row("Windows-1252 accents and euro", "caf\xe9 \x80 \x9c", Encoding::Windows1252, u"caf\u00e9 \u20ac \u0153"_qs);
    // Windows-1252 gives these five bytes no character. They become the control characters of the
    // same number, 0x81 as U+0081, so that they can be written back.
    row("undefined bytes survive", "\x81\x8d\x8f\x90\x9d", Encoding::Windows1252, u"\u0081\u008d\u008f\u0090\u009d"_qs);
    row("utf-8 with a multi-byte character", "caf\xc3\xa9", Encoding::Utf8, u"caf\u00e9"_qs);
    // The literal is split because "a", "b" and "c" are hexadecimal digits and would be taken into
    // the \xbf escape.
    row("utf-8 mark kept", "\xef\xbb\xbf" "abc", Encoding::Utf8Bom, u"abc"_qs);
    // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 cannot continue one.
    row("invalid utf-8 is Windows-1252", "\xc3\x28", Encoding::Windows1252, u"\u00c3("_qs);
    row("mark before invalid utf-8", "\xef\xbb\xbf\xff", Encoding::Windows1252, u"\u00ef\u00bb\u00bf\u00ff"_qs);
    row("empty", QByteArray(), Encoding::Windows1252, QString());
    // UTF-16 with its mark, in either order: a character beyond the first
    // plane takes two units.
    row("utf-16 le with mark", QByteArray("\xff\xfe" "L\0" "\xe9\0" "\r\0\n\0" "\x3d\xd8\x00\xde", 14), Encoding::Utf16Le,
        u"L\u00e9\r\n\U0001F600"_qs);
    // The length is given because the zero bytes would end a C string: 2 for the mark, 4 for two
    // letters, 4 for the line end and 4 for the pair D83D DE00, which is U+1F600.
    row("utf-16 be with mark", QByteArray("\xfe\xff" "\0L" "\0\xe9" "\0\r\0\n" "\xd8\x3d\xde\x00", 14), Encoding::Utf16Be,
        u"L\u00e9\r\n\U0001F600"_qs);
    row("utf-16 mark alone", "\xff\xfe", Encoding::Utf16Le, QString());
    // Bytes that only look like UTF-16 read as before; those with a zero byte
    // are of no known encoding.
    row("utf-16 mark with an odd byte", QByteArray("\xff\xfe" "a\0b", 5), Encoding::Windows1252,
        u"\u00ff\u00fea\u0000b"_qs, true);
    // DC01 is the second half of a pair with no first half before it, so the bytes are not valid
    // UTF-16 despite their mark.
    row("utf-16 mark before a lone surrogate", "\xfe\xff\xdc\x01", Encoding::Windows1252, u"\u00fe\u00ff\u00dc\u0001"_qs);
    // The first two bytes are also the UTF-16 mark, and the rest would pass as the units 0, "a",
    // 0. This row keeps such a file from being taken for UTF-16.
    row("utf-32 le with mark", QByteArray("\xff\xfe\0\0" "a\0\0\0", 8), Encoding::Windows1252,
        QString::fromLatin1("\xff\xfe\0\0" "a\0\0\0", 8), true);
    row("utf-16 without mark", QByteArray("a\0b\0", 4), Encoding::Windows1252, QString::fromLatin1("a\0b\0", 4), true);
    // A zero byte raises the flag without changing the encoding found.
    row("utf-8 with a zero byte", QByteArray("\xc3\xa9\0", 3), Encoding::Utf8, QString::fromUtf8("\xc3\xa9\0", 3), true);
}

void TextCodecTest::decodesAndKeepsBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Encoding, encoding);
    QFETCH(QString, text);
    QFETCH(bool, unknown);

    const auto decoded = textcodec::decode(bytes.toStdString());
    QCOMPARE(decoded.encoding, encoding);
    QCOMPARE(QString::fromStdString(decoded.utf8), text);
    QCOMPARE(decoded.unknownEncoding, unknown);
    Encoding used;
    // The way back must give the same bytes even for content of unknown encoding, so that saving
    // an unchanged file does not alter it.
    QCOMPARE(QByteArray::fromStdString(textcodec::encode(decoded.utf8, decoded.encoding, &used)), bytes);
    QCOMPARE(used, encoding);
}

void TextCodecTest::anEditKeepsUtf16_data()
{
    QTest::addColumn<bool>("bigEndian");
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<QString>("onDisk");
    QTest::newRow("little-endian") << false << QByteArray("\xff\xfe") << u"Ligne 1\r\nLigne 2"_qs;
    QTest::newRow("big-endian") << true << QByteArray("\xfe\xff") << u"Ligne 1\r\nLigne 2"_qs;
    // The only row whose text changes on reading: its lone line feed is expected as CR LF, both in
    // the text and in the bytes written.
    QTest::newRow("lone LF made CR LF") << false << QByteArray("\xff\xfe") << u"Ligne 1\nLigne 2"_qs;
}

void TextCodecTest::anEditKeepsUtf16()
{
    QFETCH(bool, bigEndian);
    QFETCH(QByteArray, mark);
    QFETCH(QString, onDisk);
    // Qt's own encoder, with no mark of its own.
    QStringEncoder utf16(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE);

    const textfile::FileText read = textfile::decode(mark + QByteArray(utf16(onDisk)));
    QCOMPARE(read.text, u"Ligne 1\r\nLigne 2"_qs);
    QVERIFY(!read.unknownEncoding);
    // U+0416 is not in Windows-1252, but UTF-16 holds it, so the added text must not push the file
    // into another encoding.
    QCOMPARE(textfile::encode(read.text + u" MOTU \u0416"_qs, read.encoding),
             mark + QByteArray(utf16(u"Ligne 1\r\nLigne 2 MOTU \u0416"_qs)));
}

void TextCodecTest::unrepresentableTextFallsBackToUtf8()
{
    const std::string cyrillic = u"caf\u00e9 \u0416"_qs.toStdString();
    Encoding used;
    // One character without a Windows-1252 byte moves the whole text to UTF-8, the é included. The
    // result equals the input, so no mark is put in front.
    QCOMPARE(textcodec::encode(cyrillic, Encoding::Windows1252, &used), cyrillic);
    QCOMPARE(used, Encoding::Utf8);
    // The file reads back as the same text.
    QCOMPARE(textcodec::decode(cyrillic).utf8, cyrillic);
    QCOMPARE(textcodec::decode(cyrillic).encoding, Encoding::Utf8);
}

void TextCodecTest::textReadBackOtherwiseFallsBackToUtf8_data()
{
    QTest::addColumn<QString>("text");
    // In Windows-1252 this is FE FF 61 62, which reads as a UTF-16 mark and the single unit 6162.
    QTest::newRow("utf-16 be mark") << u"\u00fe\u00ffab"_qs;
    QTest::newRow("utf-16 le mark") << u"\u00ff\u00feab"_qs;
    QTest::newRow("utf-8 mark") << u"\u00ef\u00bb\u00bfabc"_qs;
    // In Windows-1252 the last two characters are C3 A9, which is the UTF-8 form of é.
    QTest::newRow("valid utf-8") << u"caf\u00c3\u00a9"_qs;
}

// Windows-1252 bytes that another encoding would claim are not written: the
// text would read back changed.
void TextCodecTest::textReadBackOtherwiseFallsBackToUtf8()
{
    QFETCH(QString, text);
    const std::string utf8 = text.toStdString();
    Encoding used;
    const std::string bytes = textcodec::encode(utf8, Encoding::Windows1252, &used);
    QCOMPARE(used, Encoding::Utf8);
    QCOMPARE(textcodec::decode(bytes).utf8, utf8);
}

void TextCodecTest::htmlReferencesForUnrepresentable()
{
    const std::string text = u"\u00e9\u0416\u20ac\U0001F600"_qs.toStdString();
    // é and € have bytes of their own, E9 and 80. The others become decimal references, 0x416 =
    // 1046 and 0x1F600 = 128512: one for the whole character, not one for each UTF-16 half.
    QCOMPARE(textcodec::toWindows1252WithReferences(text), std::string("\xe9&#1046;\x80&#128512;"));
}

QTEST_APPLESS_MAIN(TextCodecTest)
#include "tst_textcodec.moc"
