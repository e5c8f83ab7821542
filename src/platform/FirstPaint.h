#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QEvent;
class QWidget;

// The moment a window was first painted on the screen: work the user does
// not wait for at start-up is held until then, so that the window shows as
// soon as a bare one would. Nothing is held unless asked: a front end
// without a window, or a test, runs the work at once.
class FirstPaint : public QObject
{
    Q_OBJECT
public:
    explicit FirstPaint(QObject *parent = nullptr);

    // From now on, work waits for the first paint of the window watched.
    void hold() { m_holding = true; }
    // The window whose first paint counts; only the first one given does.
    void watch(QWidget *window);
    // Runs `work` now, or after the first paint while held; never when
    // `context` went first.
    void then(QObject *context, std::function<void()> work);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void release();

    struct Waiting {
        QPointer<QObject> context;
        std::function<void()> work;
    };

    QPointer<QWidget> m_window;
    std::vector<Waiting> m_waiting;
    bool m_holding = false;
    bool m_painted = false;
};
