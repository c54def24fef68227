#include "window_icon.h"

#include <QImage>
#include <QPixmap>
#include <cstdint>

#include "window_icon_pixels.h"

namespace zentavo::ui {
namespace {

QPixmap IconImage(const std::uint32_t* pixels, int size) {
    const QImage image(reinterpret_cast<const uchar*>(pixels), size, size,
                       QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(image);
}

}  // namespace

// Rendered from its SVG when the program was built: an SVG renderer or an image reader here
// would slow down every start.
QIcon WindowIcon() {
    QIcon icon;
    icon.addPixmap(IconImage(icon::kPixels16.data(), 16));
    icon.addPixmap(IconImage(icon::kPixels32.data(), 32));
    return icon;
}

}  // namespace zentavo::ui
