#pragma once

#include <QByteArray>

// The preview page's fixed parts, written out here as the page must hold
// them, whichever way the page is made.
inline const QByteArray kExpectedPageHeaderStart =
    "  <!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\"><html xmlns=\"http://www.w3.org/1999/xhtml\">"
    "<head> <meta content=\"text/html; charset=ISO-8859-1\" http-equiv=\"content-type\" />"
    "<style type=\"text/css\">  body{font-family: Verdana, Arial, Helvetica, sans-serif;\tfont-size: 12px; };";
inline const QByteArray kExpectedPageHeaderEnd = "</style> <title>Tessaloquin</title></head><body>";
// Only in a page that shows a field in its span.
inline const QByteArray kExpectedFieldStyle = " span.field{background: #fff0b3; color: #6b4f00;}";
inline const QByteArray kExpectedPageFooter = "</body></html>";

// The whole page around `body`.
inline QByteArray expectedPage(const QByteArray &body)
{
    return kExpectedPageHeaderStart + kExpectedPageHeaderEnd + body + kExpectedPageFooter;
}

// The same for a body that shows fields.
inline QByteArray expectedPageWithFields(const QByteArray &body)
{
    return kExpectedPageHeaderStart + kExpectedFieldStyle + kExpectedPageHeaderEnd + body + kExpectedPageFooter;
}
