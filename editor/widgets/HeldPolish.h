#pragma once
class QWidget;

// A window that starts hidden is polished (its style and style sheet applied
// to each of its widgets) when it is first shown or measured, not in the
// first pass of the event loop after it was made: every widget asks for its
// polish when it is made. Call it once the window is built; its widgets made
// later ask for theirs as usual.
void holdPolishUntilShown(QWidget* window);
