#pragma once
// The offscreen platform's screen, read and set at run time as a desktop's screen changes: the
// tests try the program on screens of the sizes players have.
#include <QtGui/qpa/qplatformnativeinterface.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QSize>

inline QJsonObject ScreenConfig() {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    using Get = QJsonObject (*)(QPlatformNativeInterface*);
    auto get = reinterpret_cast<Get>(native->nativeResourceForIntegration("configuration"));
    return get ? get(native) : QJsonObject();
}

inline void SetScreenConfig(const QJsonObject& config) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    using Set = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    auto set = reinterpret_cast<Set>(native->nativeResourceForIntegration("setConfiguration"));
    ASSERT_TRUE(set) << "the tests run on the offscreen screen";
    set(config, native);
    QApplication::processEvents();
}

inline void SetScreen(QSize size) {
    QJsonObject config = ScreenConfig();
    QJsonArray screens = config["screens"].toArray();
    QJsonObject screen = screens[0].toObject();
    screen["width"] = size.width();
    screen["height"] = size.height();
    screens[0] = screen;
    config["screens"] = screens;
    SetScreenConfig(config);
}

// The screen set for one test, and the one before it back afterwards.
class ScreenOfSize {
  public:
    explicit ScreenOfSize(QSize size) : before_(ScreenConfig()) { SetScreen(size); }
    ~ScreenOfSize() { SetScreenConfig(before_); }

  private:
    QJsonObject before_;
};
