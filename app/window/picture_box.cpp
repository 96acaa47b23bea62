#include "app/window/picture_box.h"

#include <QPaintEvent>
#include <QPainter>

namespace airlark {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::SetImage(QImage image)
{
    own_ = std::move(image);
    source_ = nullptr;
    update();
}

void PictureBox::SetSource(const QImage* source)
{
    source_ = source;
    // An opaque full-size picture: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent, source != nullptr);
    update();
}

const QImage& PictureBox::image() const
{
    return source_ ? *source_ : own_;
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // Rectangle by rectangle: under a clip of one rectangle the picture is
    // copied straight into the backing store; a clip of many would send the
    // whole picture through a slower path.
    for (const QRect& r : event->region()) {
        p.setClipRect(r);
        p.drawImage(r.topLeft(), image(), r);
    }
    emit painted();
}

Shape::Shape(QColor fill, QWidget* parent) : QWidget(parent), fill_(fill)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), fill_);
}

}  // namespace airlark
