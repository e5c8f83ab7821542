#pragma once

#include "PasteOrCopy.h"

#include "i18n/UiTextKeys.h"
#include "store/CannedFile.h"

#include <QWidget>

#include <functional>

class PickModel;
class QLabel;
class QLineEdit;
class QListView;
class QThreadPool;
class QTimer;
class RecentUse;
class StoreIndex;

// The quick picker: a small window over the others with a search line and
// the rows of a PickModel. Up and Down choose while the line keeps the focus,
// Enter picks the text to paste, Ctrl+Enter the text to copy only; Escape or
// the focus going elsewhere cancels. It closes itself either way, and
// changes nothing: its owner does what a pick asks.
class PickerPopup : public QWidget
{
    Q_OBJECT
public:
    // The text of a key of the language file in the current language.
    using TextLookup = std::function<QString(const UiTextKey &key)>;

    // Searches `index` on `searching`; it reads the texts used last from
    // `recent` each time it pops up. All three outlive the popup.
    PickerPopup(StoreIndex &index, QThreadPool &searching, const RecentUse &recent, TextLookup lookup,
                QWidget *parent = nullptr);

    // Shows the popup empty, with the texts used last, centred on the screen
    // of the pointer, with the keyboard focus in its line. `frontForum` is the
    // forum in front of the user (ForumInTitle.h), empty when none.
    void popUp(const QString &frontForum);
    // Takes the captions from the language file again.
    void ApplyUITexts();
    // Closes it as Escape does (the shortcut pressed again); nothing when closed.
    void cancel();

    QLineEdit *searchField = nullptr;
    QListView *resultList = nullptr;
    QLabel *forumLine = nullptr;
    QLabel *statusLine = nullptr;

signals:
    void picked(const store::CannedFile &file, PasteOrCopy use);
    void cancelled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString LocalText(const UiTextKey &key) const;
    void showRows();
    void showStatus();
    void moveSelection(int step);
    void pickSelected(PasteOrCopy use);
    void placeOnPointerScreen();

    StoreIndex &m_index;
    const RecentUse &m_recent;
    TextLookup m_lookup;
    PickModel *m_model = nullptr;
    // Shows the count of texts read anew while the store is read.
    QTimer *m_readingShown = nullptr;
    QString m_frontForum;
    // Between popUp() and the pick or the cancel: a popup closes once.
    bool m_open = false;
};
