/*
 * Stores each setting under the QSettings key "section/key", opening a fresh QSettings on each
 * call under one fixed organization and application name, so every call reaches the same store.
 */
#include "platform/qt/qt_settings_store.h"

#include <QSettings>

namespace {
// QSettings reads the slash as a group separator: section "Game" with key "Speed" becomes
// Game/Speed.
QString KeyOf(const std::string& section, const std::string& key) {
    return QString::fromStdString(section) + "/" + QString::fromStdString(key);
}
}  // namespace

std::string QtSettingsStore::GetSetting(const std::string& section, const std::string& key,
                                        const std::string& fallback) {
    QSettings s("Quorvane", "Quorvane");
    return s.value(KeyOf(section, key), QString::fromStdString(fallback)).toString().toStdString();
}

void QtSettingsStore::SaveSetting(const std::string& section, const std::string& key,
                                  const std::string& value) {
    QSettings s("Quorvane", "Quorvane");
    s.setValue(KeyOf(section, key), QString::fromStdString(value));
}

std::string QtSettingsStore::FilePath() {
    return QSettings("Quorvane", "Quorvane").fileName().toStdString();
}
