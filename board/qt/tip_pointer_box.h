#pragma once
// The tutorial's pointers over the table. The table's labels and buttons are widgets over its
// painted surface, so a pointer painted there lay under every name and message it met ("Tester"
// over the pointer at the player's side card): each pointer is a widget of its own, kept in
// front of every other widget of the table.
#include <QImage>
#include <QWidget>
#include <string>

// True for the keys of the pointers ("imgTip", "imgTipUp").
bool IsTipPointer(const std::string& key);

class TipPointerBox : public QWidget {
  public:
    TipPointerBox(bool up, QWidget* table);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    bool up_;
    QImage picture_;
};

// Brings the pointers in front of the table's other widgets, as a label raised to show its new
// text or a widget made for a new control would stand over them.
void KeepTipPointersInFront(QWidget& table);
