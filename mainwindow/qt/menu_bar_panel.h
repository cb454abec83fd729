#pragma once
// The drawn menu bar picPanel over the top of the table, and the small picture imgMenu that
// reveals it. Both only draw themselves, in the menu style the player's looks hold when they are
// painted, and report the pointer; the menu controller decides.
#include <QImage>
#include <QWidget>
#include <functional>

class MenuBarPanel : public QWidget {
    Q_OBJECT
  public:
    // `wood`: the menu style is wood (else metallic).
    MenuBarPanel(std::function<bool()> wood, QWidget* parent);
    // Lights the title under the pointer (0 none).
    void SetHot(int menu);

    std::function<void(QPoint)> onMove;
    std::function<void(QPoint)> onPress;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent*) override;

  private:
    std::function<bool()> wood_;
    int hot_ = 0;
    QImage art_;
    bool artWood_ = true;
};

class MenuReveal : public QWidget {
    Q_OBJECT
  public:
    MenuReveal(std::function<bool()> wood, QWidget* parent);
    std::function<void()> onHover;

  protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

  private:
    std::function<bool()> wood_;
};
