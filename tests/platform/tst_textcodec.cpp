/*
 * Checks the conversion between file bytes and UTF-8 text. The table-driven test decodes bytes,
 * compares the detected encoding and the text, then encodes again and expects the original bytes,
 * so each row is also a round trip. Two further tests cover text that Windows-1252 cannot hold:
 * one expects a switch to UTF-8, the other numeric HTML references.
 */
#include "platform/TextCodec.h"

#include <QtTest>

using textcodec::Encoding;

// Lets the enumeration travel through the test table, whose cells are stored by meta-type.
Q_DECLARE_METATYPE(Encoding)

class TextCodecTest : public QObject
{
    Q_OBJECT
private slots:
    void decodesAndKeepsBytes_data();
    void decodesAndKeepsBytes();
    void unrepresentableTextFallsBackToUtf8();
    void htmlReferencesForUnrepresentable();
};

void TextCodecTest::decodesAndKeepsBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<QString>("text");

    // Pure ASCII is valid in both encodings; the decoder has to settle on Windows-1252.
    QTest::newRow("ascii is Windows-1252") << QByteArray("Bonjour\r\n") << Encoding::Windows1252 << u"Bonjour\r\n"_qs;
    QTest::newRow("Windows-1252 accents and euro") << QByteArray("caf\xe9 \x80 \x9c") << Encoding::Windows1252
                                                   << u"caf\u00e9 \u20ac \u0153"_qs;
    // Windows-1252 assigns no character to these five bytes. They become the control characters of
    // the same number, 0x81 giving U+0081, so encoding can restore them.
    QTest::newRow("undefined bytes survive") << QByteArray("\x81\x8d\x8f\x90\x9d") << Encoding::Windows1252
                                             << u"\u0081\u008d\u008f\u0090\u009d"_qs;
    QTest::newRow("utf-8 with a multi-byte character") << QByteArray("caf\xc3\xa9") << Encoding::Utf8 << u"caf\u00e9"_qs;
    // The literal is split because a hex escape takes in all the hex digits that follow, and a, b
    // and c are such digits. The mark is absent from the text; only the encoding value remembers
    // it.
    QTest::newRow("utf-8 mark kept") << QByteArray("\xef\xbb\xbf" "abc") << Encoding::Utf8Bom << u"abc"_qs;
    // 0xC3 opens a two-byte sequence, but 0x28 is no continuation byte, so the bytes are read one
    // by one as Windows-1252.
    QTest::newRow("invalid utf-8 is Windows-1252") << QByteArray("\xc3\x28") << Encoding::Windows1252
                                                   << u"\u00c3("_qs;
    // The mark alone does not decide: the invalid 0xFF after it turns the mark's three bytes into
    // ordinary characters.
    QTest::newRow("mark before invalid utf-8") << QByteArray("\xef\xbb\xbf\xff") << Encoding::Windows1252
                                               << u"\u00ef\u00bb\u00bf\u00ff"_qs;
    QTest::newRow("empty") << QByteArray() << Encoding::Windows1252 << QString();
}

void TextCodecTest::decodesAndKeepsBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Encoding, encoding);
    QFETCH(QString, text);

    const auto decoded = textcodec::decode(bytes.toStdString());
    QCOMPARE(decoded.encoding, encoding);
    QCOMPARE(QString::fromStdString(decoded.utf8), text);
    // Filled in by encode, which reports the encoding it really wrote.
    Encoding used;
    QCOMPARE(QByteArray::fromStdString(textcodec::encode(decoded.utf8, decoded.encoding, &used)), bytes);
    QCOMPARE(used, encoding);
}

void TextCodecTest::unrepresentableTextFallsBackToUtf8()
{
    const std::string cyrillic = u"caf\u00e9 \u0416"_qs.toStdString();
    Encoding used;
    // U+0416 has no Windows-1252 byte, so the whole text is written as UTF-8, the accented letter
    // included, and the result equals the input.
    QCOMPARE(textcodec::encode(cyrillic, Encoding::Windows1252, &used), cyrillic);
    QCOMPARE(used, Encoding::Utf8);
    // The file reads back as the same text.
    QCOMPARE(textcodec::decode(cyrillic).utf8, cyrillic);
    QCOMPARE(textcodec::decode(cyrillic).encoding, Encoding::Utf8);
}

void TextCodecTest::htmlReferencesForUnrepresentable()
{
    const std::string text = u"\u00e9\u0416\u20ac\U0001F600"_qs.toStdString();
    // U+0416 is 1046 in decimal and U+1F600 is 128512. The latter gives one reference for the code
    // point, not two for its UTF-16 halves, while the accent and the euro sign keep their single
    // bytes.
    QCOMPARE(textcodec::toWindows1252WithReferences(text), std::string("\xe9&#1046;\x80&#128512;"));
}

QTEST_APPLESS_MAIN(TextCodecTest)
#include "tst_textcodec.moc"
