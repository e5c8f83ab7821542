#pragma once

#include "fields/BuiltIns.h"
#include "render/FieldSyntax.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The fields of a text as the copy asks and fills them. The grammar is in
// render/FieldSyntax.h, shared with the preview page.
namespace fields {

// The dialog asks at most this many fields; the others take their defaults.
inline constexpr int kMaxAskedFields = 30;

// A field, once however often the text holds it. Names are told apart
// without regard to case.
struct Field {
    QString name;                        // as first written, without the spaces around it
    QString key;                         // the name case-folded
    std::optional<QString> defaultValue; // the first default written for it
    BuiltIn builtIn = BuiltIn::None;
};

// Where the text holds a field, or a "\{{" (field -1).
struct Occurrence {
    render::FieldPiece piece;
    int field = -1;
};

struct FieldScan {
    QList<Field> fields;           // in order of first appearance
    QList<Occurrence> occurrences; // in the order of the text

    // No field: the text is copied as it is, "\{{" included, as before
    // fields existed.
    bool isPlain() const { return fields.isEmpty(); }
    // The fields that the dialog asks (not built in), the first
    // kMaxAskedFields of them, as indexes into `fields`.
    QList<int> asked() const;
    // How many fields past the limit are not asked.
    int notAskedCount() const;
};

FieldScan scan(QStringView text);

struct Span {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const Span &, const Span &) = default;
};

// Where the fields of a line stand, for the editor's colouring, which goes
// block by block: no field spans a line break.
QList<Span> fieldSpans(QStringView line);

} // namespace fields
