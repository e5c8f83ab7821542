#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

// Lets a handler see an event of a control without taking it: the control
// still handles the event in its own way afterwards.
namespace eventhooks {

void onKeyPress(QWidget *control, std::function<void(QKeyEvent *)> handler);
void onFocusIn(QWidget *control, std::function<void()> handler);
void onMouseClick(QWidget *control, std::function<void()> handler);

} // namespace eventhooks
