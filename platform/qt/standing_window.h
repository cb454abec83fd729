#pragma once
// Windows that stand without a loop of their own while the game's flow goes on behind them. A
// window that hands nothing back to the command that opened it (the about box, the scores, the
// speed) is made on the heap and goes once closed: while the game's flow waits below for the
// other machines it stands, modal, so that the flow goes on; otherwise it is waited for as any
// modal window.
class QDialog;
class QWidget;

void OpenWindow(QDialog& window, bool stand);
// `window` stands on its own, nothing waiting for it.
void MarkStanding(QWidget& window);
// A modal window stands now that something waits for: the flow below is held by it already,
// and a box it raises is waited for as always.
bool WaitedForWindowOpen();
