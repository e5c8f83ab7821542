/*
 * Lays out the main window when it is resized or rescaled, and saves its geometry when it closes.
 * The layout runs from right to left: the subcategory list is placed against its button, the copy
 * button against that list, and what remains bounds the canned list, whose width then decides
 * where the editor starts. The width and height limits are shared by resizing and scaling, so both
 * must leave them in agreement with the controls.
 */
#include "Unit1.h"

#include "platform/Controls.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>

namespace {

// Rounds halves away from zero: 15 at 150 percent is 22.5 and gives 23.
int scaled(int value, int percent)
{
    return int(std::lround(value * percent / 100.0));
}

} // namespace

void TForm1::FormResize()
{
    // The list takes a fifth of the window and ends 5 pixels before the button: in a window 1000
    // wide it is 200 wide and starts 205 left of `subcatinc`.
    SubcatList->setGeometry(subcatinc->x() - width() / 5 - 5, SubcatList->y(), width() / 5, SubcatList->height());
    Button1->move(SubcatList->x() - Button1->width() - 5, Button1->y());

    CannedLimits.setMaxWidth(Button1->x() - 5);
    CannedLimits.setMaxHeight(height() - (ForumsEtLangues->height() + Button1->y()));
    CannedLimits.setMinWidth(width() / 10);
    // The limits must be set first. The remembered width is applied again, not the list's present
    // one.
    setCannedWidth(m_cannedWidth);

    // Halves go to the even neighbour here: a scale of 100 gives 14, and 125 gives 17.5, hence 18.
    const int gap = int(std::nearbyint(DisplayScale * 14 / 100.0));
    const int editorHeight = height() - (gap + Button1->height() + ForumsEtLangues->height());
    EditorLimits.setMaxHeight(editorHeight);
    EditorLimits.setMaxWidth(width() - Canned->width());
    // Starting 5 pixels after the list and taking 7 off the width leaves 2 pixels free at the
    // right edge, unless the limits change the width.
    Canned2->setGeometry(Canned->width() + 5, Button1->height() + 10,
                         EditorLimits.width(width() - Canned->width() - 7), EditorLimits.height(editorHeight));

    settings().write(setting::Splitter, Canned->width());
}

void TForm1::FormClose()
{
    // The text reaches its file or a rescue file, or the window stays open
    // with it.
    if (!keepTextBeforeClosing())
        throw CommandStopped();
    // Closing is decided.
    stopFollowingStore();
    settings().write(setting::Height, height());
    settings().write(setting::Width, width());
    settings().write(setting::Maximized, isMaximized() ? 1 : 0);
    settings().write(setting::Splitter, Canned->width());
    settings().write(setting::Profile, dialectIndex());
    // A closed window has left every setting in the file.
    m_services.waitForSettingsWrites();
    m_services.forgetPreviews();
}

void TForm1::scaleBy(int percent)
{
    // Positions, sizes and fonts of the window and of every control; fonts
    // inherited from the window follow it.
    m_anchors->apply();
    for (QWidget *control : findChildren<QWidget *>()) {
        // Child windows have their own screen position and size, so they are left out.
        if (control->isWindow())
            continue;
        const QRect r = control->geometry();
        control->setGeometry(scaled(r.x(), percent), scaled(r.y(), percent),
                             scaled(r.width(), percent), scaled(r.height(), percent));
        // Only fonts set on the control itself are scaled here; scaling an inherited one too would
        // apply the percentage twice.
        if (control->testAttribute(Qt::WA_SetFont)) {
            QFont font = control->font();
            font.setPointSizeF(font.pointSizeF() * percent / 100.0);
            control->setFont(font);
        }
    }
    QFont font = this->font();
    font.setPointSizeF(font.pointSizeF() * percent / 100.0);
    setFont(font);
    for (int *limit : {&CannedLimits.minWidth, &CannedLimits.maxWidth, &CannedLimits.minHeight,
                       &CannedLimits.maxHeight, &EditorLimits.minWidth, &EditorLimits.maxWidth,
                       &EditorLimits.minHeight, &EditorLimits.maxHeight})
        *limit = scaled(*limit, percent);
    m_cannedWidth = scaled(m_cannedWidth, percent);
    // Computed before the minimum size changes, since raising the minimum can enlarge the window
    // at once and the new size would then be scaled from the enlarged one.
    const QSize newSize(scaled(width(), percent), scaled(height(), percent));
    setMinimumSize(scaled(minimumWidth(), percent), scaled(minimumHeight(), percent));
    resize(newSize);
    // The anchors take the scaled places as their new starting point; otherwise the next layout
    // would work from the unscaled ones.
    m_anchors->rememberPlaces();
}
