// A passive picture control: it paints the image it is given and nothing else.
// Transparent pixels of the image show the controls beneath it.
#pragma once

#include <QImage>
#include <QWidget>

namespace airlark {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Shows an image of its own (the chart layers).
    void SetImage(QImage image);
    // Shows an image owned elsewhere (the flight picture), read at paint time.
    void SetSource(const QImage* source);

    const QImage& image() const;

signals:
    void painted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage own_;
    const QImage* source_ = nullptr;
};

// A filled rectangle without outline (the thrust gauge and its background).
class Shape : public QWidget {
public:
    Shape(QColor fill, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
};

}  // namespace airlark
