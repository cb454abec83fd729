// Photos for the start-up measurement (scripts/measure_startup.sh): a JPEG picture of the given
// size with a photo's fine detail (soft light over grain), so that it is as large on disk and as
// slow to decode as a camera's. Usage: quorvane_make_photo FILE WIDTH HEIGHT [SEED]
#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s FILE WIDTH HEIGHT [SEED]\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const int width = std::atoi(argv[2]), height = std::atoi(argv[3]);
    QRandomGenerator grain(argc > 4 ? static_cast<quint32>(std::atoi(argv[4])) : 1u);
    QImage photo(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int light = 60 + 120 * x / width + 60 * y / height;
            const int g = static_cast<int>(grain.bounded(48));
            line[x] = qRgb(qBound(0, light + g - 24, 255), qBound(0, light / 2 + g, 255),
                           qBound(0, 200 - light / 2 + g / 2, 255));
        }
    }
    return photo.save(QString::fromLocal8Bit(argv[1]), "JPG", 92) ? 0 : 1;
}
