/*
 * Presents search results as a flat list whose rows read their files only when their text is asked
 * for. Each role's text is put together from the heading and the context line; the latter is
 * worked out once and kept in its row until setResults() replaces all rows. Asking for a row's
 * text can therefore read from disk on the calling thread.
 */
#include "FindResultModel.h"

#include "platform/FileError.h"
#include "platform/TextFile.h"

namespace {

// Characters of context around a hit.
constexpr qsizetype kContextWidth = 90;

// The title, and a subcategory's name after it in brackets.
QString titleOf(const DocumentName &name)
{
    // Title "Rules" with subcategory "Staff" gives "Rules [Staff]".
    return name.isSubcat() ? name.title() + QStringLiteral(" [") + name.subcat() + u']' : name.title();
}

} // namespace

void FindResultModel::setResults(const QString &storeRoot, const FindQuery &query, std::vector<FoundDocument> found)
{
    beginResetModel();
    m_storeRoot = storeRoot;
    m_query = query;
    m_rows.clear();
    m_rows.reserve(found.size());
    // Each row starts without a context, so a new search reads its files afresh.
    for (FoundDocument &document : found)
        m_rows.push_back({std::move(document), std::nullopt});
    endResetModel();
}

int FindResultModel::rowOf(const DocumentName &name) const
{
    for (size_t row = 0; row < m_rows.size(); ++row)
        if (compareListed(m_rows[row].found.name, name) == 0)
            return int(row);
    return -1;
}

// The row isn't checked here or in nameAt(), so it must be below rowCount(); the -1 of rowOf()
// must not be passed on.
FindResult FindResultModel::resultAt(int row) const
{
    const DocumentName &name = nameAt(row);
    return {name, m_query};
}

int FindResultModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant FindResultModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    if (role == Qt::DisplayRole)
        return heading(index.row()) + u'\n' + contextAt(index.row()).text;
    if (role == Qt::AccessibleTextRole) {
        // Read aloud: the forum and the title apart, then the words around the hit.
        const DocumentName &name = nameAt(index.row());
        return name.forum() + QStringLiteral(", ") + titleOf(name) + QStringLiteral(": ") + contextAt(index.row()).text;
    }
    if (role == RichTextRole) {
        const ContextLine &line = contextAt(index.row());
        // The line is cut before it is escaped, because the mark counts unescaped characters: in
        // "a<b" the b is at 2, but in "a&lt;b" at 5. Escaping each piece keeps the text's own "<"
        // from being taken as markup.
        return heading(index.row()).toHtmlEscaped() + QStringLiteral("<br>")
               + line.text.left(line.markStart).toHtmlEscaped() + QStringLiteral("<b>")
               + line.text.mid(line.markStart, line.markLength).toHtmlEscaped() + QStringLiteral("</b>")
               + line.text.mid(line.markStart + line.markLength).toHtmlEscaped();
    }
    return {};
}

const ContextLine &FindResultModel::contextAt(int row) const
{
    Row &shown = m_rows[size_t(row)];
    // The context is set even after a failed load, from an empty text, so an unreadable file is
    // tried once and not at every repaint.
    if (!shown.context) {
        // A file that cannot be read any more shows no context; the next
        // look at its folder drops it from the index.
        QString text;
        try {
            text = textfile::load(shown.found.name.path(m_storeRoot));
        } catch (const FileError &) {
        }
        const TextHit hit = firstHit(text, m_query);
        shown.context = contextLine(text, hit, kContextWidth);
    }
    return *shown.context;
}

QString FindResultModel::heading(int row) const
{
    const DocumentName &name = nameAt(row);
    return name.forum() + QStringLiteral(" \u203a ") + titleOf(name);
}
