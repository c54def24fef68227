// Renders the window icon from its SVG at build time into a header of ready-made pixels,
// so that the calculator sets its icon at start without an SVG renderer, an image
// reader or its plugins:
//     icon_renderer SVG HEADER
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <array>
#include <cstdio>

namespace {

constexpr std::array<int, 2> kSizes{16, 32};

QImage Render(QSvgRenderer& svg, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    return image;
}

void WritePixels(QTextStream& out, const QImage& image) {
    const int size = image.width();
    out << "inline constexpr std::array<std::uint32_t, " << size * size << "> kPixels" << size
        << "{\n";
    for (int y = 0; y < size; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        out << "   ";
        for (int x = 0; x < size; ++x) {
            out << " 0x" << QString::number(line[x], 16).rightJustified(8, u'0') << "u,";
        }
        out << "\n";
    }
    out << "};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: icon_renderer SVG HEADER\n", stderr);
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    QFile header(QString::fromLocal8Bit(argv[2]));
    if (!svg.isValid() || !header.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "icon_renderer: cannot render %s into %s\n", argv[1], argv[2]);
        return 1;
    }
    QTextStream out(&header);
    out << "// The window icon's pixels (premultiplied ARGB), rendered from zentavo.svg when\n"
           "// the program was built.\n"
           "#pragma once\n\n#include <array>\n#include <cstdint>\n\n"
           "namespace zentavo::ui::icon {\n\n";
    for (const int size : kSizes) {
        WritePixels(out, Render(svg, size));
    }
    out << "}  // namespace zentavo::ui::icon\n";
    return out.status() == QTextStream::Ok ? 0 : 1;
}
