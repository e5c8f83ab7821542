#pragma once

#include "FindResult.h"
#include "TextIndex.h"

#include "i18n/UiTextKeys.h"

#include <QWidget>

#include <functional>

class FindResultModel;
class SearchRunner;
class QLabel;
class QLineEdit;
class QListView;
class QThreadPool;
class StoreIndex;

// The window that finds canned speeches by the words of their titles and
// texts, in every forum, as the user types. Down and Up move through the
// results while the search field keeps the focus, Enter opens the selected
// one, Ctrl+Enter opens it and has its text copied, Escape closes. Modeless; its owner keeps one and pops it up again.
class FindWindow : public QWidget
{
    Q_OBJECT
public:
    // The text of a key of the language file in the current language.
    using TextLookup = std::function<QString(const UiTextKey &key)>;

    // At most this many results are listed; the status line counts the rest.
    static constexpr qsizetype kShownResults = 300;

    // Searches `index` on `searching`, which outlives the window.
    FindWindow(StoreIndex &index, QThreadPool &searching, TextLookup lookup, QWidget *parent = nullptr);

    // Shows the window, or brings it to the front, with the focus in the
    // search field and its text selected.
    void popUp();
    // Takes the captions from the language file again.
    void ApplyUITexts();

    QLineEdit *searchField = nullptr;
    QListView *resultList = nullptr;
    QLabel *statusLine = nullptr;

signals:
    // The user chose a result; the window closes.
    void resultChosen(const FindResult &result);
    // The user chose a result with Ctrl+Enter, to copy its text; the window
    // closes.
    void resultToCopy(const FindResult &result);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString LocalText(const UiTextKey &key) const;
    void runSearch();
    void showResults(const FindQuery &query, const SearchResults &results);
    void moveSelection(int step);
    enum class Choice { Open, Copy };
    void chooseSelected(Choice choice = Choice::Open);

    StoreIndex &m_index;
    TextLookup m_lookup;
    FindResultModel *m_model = nullptr;
    SearchRunner *m_search = nullptr;
    bool m_selectOnFocus = false;
};
