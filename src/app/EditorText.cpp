#include "app/Unit1.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

// The editor keeps paragraphs apart with U+2029 and wants LF line ends.
QString toEditorLines(const QString &text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(u'\r', u'\n');
    return plain;
}

} // namespace

// Files and the rest of the program see CR LF. The raw text keeps
// non-breaking spaces, which the plain text conversion would turn into spaces.
QString TForm1::editorText() const
{
    QString text = Canned2->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return text;
}

void TForm1::setEditorText(const QString &text)
{
    Canned2->setPlainText(toEditorLines(text));
    Canned2->document()->setModified(true);
}

void TForm1::loadEditorText(const QString &text)
{
    Canned2->setPlainText(toEditorLines(text));
    Canned2->document()->setModified(false);
}
