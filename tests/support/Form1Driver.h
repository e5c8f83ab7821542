#pragma once

#include "app/Unit1.h"
#include "prompt/Unit2.h"

// How tests reach the main window's controls and the state they check: the
// controls by the names the window design gives them, e.g.
// `ui(window).Button1->click()`. `window` is the window itself, a pointer to
// it, or anything that reaches it with "->" (TestWindow, StoreWindow).
class Form1Driver
{
public:
    static Form1Controls &controls(TForm1 &window) { return window; }
    static bool searchPromptShown(const TForm1 &window) { return window.SearchPromptShown; }
    static void setSearchPromptShown(TForm1 &window, bool shown) { window.SearchPromptShown = shown; }
    static int displayScale(const TForm1 &window) { return window.DisplayScale; }
    static QString forumDialect(const TForm1 &window) { return dialectName(window.ForumDialect); }
    static QString validateCaption(const TForm1 &window) { return window.Form2->validateCaption(); }
    static QString cancelCaption(const TForm1 &window) { return window.Form2->cancelCaption(); }
    // The marks of the editor's text: fields and misspelled words.
    static EditorHighlighter &highlighter(TForm1 &window) { return *window.m_highlighter; }
    // The words of the title prompt's buttons, as the language gives them.
    static void setPromptCaptions(TForm1 &window, const QString &validate, const QString &cancel)
    {
        window.Form2->setCaptions(validate, cancel);
    }
};

inline TForm1 &windowOf(TForm1 &window) { return window; }
inline TForm1 &windowOf(TForm1 *window) { return *window; }
template <typename Holder> TForm1 &windowOf(const Holder &holder) { return *holder.operator->(); }

template <typename Window> Form1Controls &ui(Window &&window) { return Form1Driver::controls(windowOf(window)); }

template <typename Window> bool searchPromptShown(Window &&window)
{
    return Form1Driver::searchPromptShown(windowOf(window));
}
template <typename Window> void setSearchPromptShown(Window &&window, bool shown)
{
    Form1Driver::setSearchPromptShown(windowOf(window), shown);
}
template <typename Window> EditorHighlighter &highlighter(Window &&window)
{
    return Form1Driver::highlighter(windowOf(window));
}
template <typename Window> int displayScale(Window &&window) { return Form1Driver::displayScale(windowOf(window)); }
template <typename Window> QString forumDialect(Window &&window) { return Form1Driver::forumDialect(windowOf(window)); }
template <typename Window> QString validateCaption(Window &&window)
{
    return Form1Driver::validateCaption(windowOf(window));
}
template <typename Window> QString cancelCaption(Window &&window) { return Form1Driver::cancelCaption(windowOf(window)); }
template <typename Window> void setPromptCaptions(Window &&window, const QString &validate, const QString &cancel)
{
    Form1Driver::setPromptCaptions(windowOf(window), validate, cancel);
}

