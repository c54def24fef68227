// Renders the icon from its SVG at build time. The window icon becomes a header of
// ready-made pixels, so that the calculator sets its icon at start without an SVG
// renderer, an image reader or its plugins; the icon theme gets a PNG file of each size
// that desktops look for:
//     icon_renderer SVG HEADER
//     icon_renderer SVG SIZE PNG
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <array>
#include <cstdio>

namespace {

constexpr std::array<int, 2> kWindowIconSizes{16, 32};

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

bool WriteHeader(QSvgRenderer& svg, const QString& path) {
    QFile header(path);
    if (!header.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    QTextStream out(&header);
    out << "// The window icon's pixels (premultiplied ARGB), rendered from zentavo.svg when\n"
           "// the program was built.\n"
           "#pragma once\n\n#include <array>\n#include <cstdint>\n\n"
           "namespace zentavo::ui::icon {\n\n";
    for (const int size : kWindowIconSizes) {
        WritePixels(out, Render(svg, size));
    }
    out << "}  // namespace zentavo::ui::icon\n";
    return out.status() == QTextStream::Ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fputs("usage: icon_renderer SVG HEADER\n       icon_renderer SVG SIZE PNG\n", stderr);
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    const QString output = QString::fromLocal8Bit(argv[argc - 1]);
    bool written = false;
    if (svg.isValid() && argc == 3) {
        written = WriteHeader(svg, output);
    } else if (svg.isValid()) {
        const int size = QString::fromLocal8Bit(argv[2]).toInt();
        written = size > 0 && Render(svg, size).save(output, "PNG");
    }
    if (!written) {
        std::fprintf(stderr, "icon_renderer: cannot render %s into %s\n", argv[1], argv[argc - 1]);
        return 1;
    }
    return 0;
}
