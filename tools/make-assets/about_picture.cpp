// Draws the About picture: a white sailplane in flight against a grey-blue sky.
// The sailplane is a small 3D model (metres; x forward, y left, z up) seen in
// a three-quarter view, its faces filled back to front with Lambert shading.
// Usage: airlark-make-assets OUT.jpg
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 260;
constexpr int kScale = 3;  // drawn larger, then reduced: smoother edges and seams

struct Vec {
    double x, y, z;
};
Vec operator+(Vec a, Vec b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec operator-(Vec a, Vec b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec operator*(double k, Vec a)
{
    return {k * a.x, k * a.y, k * a.z};
}
double Dot(Vec a, Vec b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec Cross(Vec a, Vec b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec Unit(Vec a)
{
    return (1.0 / std::sqrt(Dot(a, a))) * a;
}

double Rad(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}
double Smooth(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}
double Lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

// Fixed seed, so every run writes the same picture.
struct Lcg {
    std::uint32_t state = 20140601u;
    double Next()
    {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / 16777216.0;
    }
};

// Body frame to camera frame (x right, y up, z toward the viewer).
struct View {
    double roll = Rad(-7), pitch = Rad(-4), yaw = Rad(38), elevation = Rad(17);
    double distance = 26.0, focal = 0, cx = 0, cy = 0;

    Vec ToCamera(Vec p) const
    {
        // Attitude: roll about x, then pitch about y (nose down is negative).
        Vec a{p.x, p.y * std::cos(roll) - p.z * std::sin(roll), p.y * std::sin(roll) + p.z * std::cos(roll)};
        Vec b{a.x * std::cos(pitch) - a.z * std::sin(pitch), a.y, a.x * std::sin(pitch) + a.z * std::cos(pitch)};
        // Heading: the nose turned toward the viewer.
        Vec c{b.x * std::cos(yaw) - b.y * std::sin(yaw), b.x * std::sin(yaw) + b.y * std::cos(yaw), b.z};
        // Seen from the side: forward is screen left, left wing toward the viewer.
        Vec d{-c.x, c.z, c.y};
        // Looked at from a little above.
        return {d.x, d.y * std::cos(elevation) - d.z * std::sin(elevation),
                d.y * std::sin(elevation) + d.z * std::cos(elevation)};
    }
    QPointF ToScreen(Vec c) const
    {
        const double depth = distance - c.z;
        return {cx + focal * c.x / depth, cy - focal * c.y / depth};
    }
};

struct Face {
    std::vector<Vec> corners;  // body frame, outward order for closed surfaces
    QColor colour;
    double gloss;  // 0 matte .. 1 glassy
    bool twoSided;
};

// Fuselage: elliptic sections along x, nose at +1.9 m, tail at -5.0 m.
double FuselageRadius(double x)
{
    if (x > 1.1) return 0.37 * std::sqrt(std::max(0.0, 1.0 - std::pow((x - 1.1) / 0.8, 2)));
    if (x > 0.2) return 0.37;
    if (x > -1.6) return Lerp(0.13, 0.37, Smooth((x + 1.6) / 1.8));
    if (x > -4.75) return Lerp(0.075, 0.13, (x + 4.75) / 3.15);
    return 0.075 * std::sqrt(std::max(0.0, 1.0 - std::pow((x + 4.75) / 0.25, 2)));
}
double FuselageCentre(double x)
{
    return 0.16 * Smooth((0.3 - x) / 2.0) - 0.05 * Smooth((x - 0.8) / 1.1);
}

bool IsCanopy(double x, double angleFromTop)
{
    const double u = (x - 0.72) / 0.78, v = angleFromTop / Rad(58);
    return u * u + v * v < 1.0;
}

void AddFuselage(std::vector<Face>& faces)
{
    constexpr int kStations = 70, kAround = 36;
    auto point = [](double x, int k) {
        const double a = 2 * std::numbers::pi * k / kAround;
        const double r = FuselageRadius(x);
        return Vec{x, 0.86 * r * std::sin(a), FuselageCentre(x) + r * std::cos(a)};
    };
    const QColor white(246, 247, 249), glass(38, 50, 68);
    for (int i = 0; i < kStations; ++i) {
        const double x0 = Lerp(1.9, -5.0, double(i) / kStations);
        const double x1 = Lerp(1.9, -5.0, double(i + 1) / kStations);
        for (int k = 0; k < kAround; ++k) {
            const double mid = 2 * std::numbers::pi * (k + 0.5) / kAround;
            const double fromTop = std::abs(std::remainder(mid, 2 * std::numbers::pi));
            const bool canopy = IsCanopy(0.5 * (x0 + x1), fromTop);
            faces.push_back({{point(x0, k), point(x0, k + 1), point(x1, k + 1), point(x1, k)},
                             canopy ? glass : white,
                             canopy ? 1.0 : 0.25,
                             false});
        }
    }
}

// A flying surface as a thin cambered section swept from root to tip, given by
// leading-edge points and chords; a fin stands vertical on the fuselage.
struct Surface {
    Vec rootLe, tipLe;
    double rootChord, tipChord;
    double thickness;  // of chord
    bool vertical;
    double bend;  // upward flex at the tip, metres
};

void AddSurface(std::vector<Face>& faces, const Surface& s, int spanSteps, int chordSteps)
{
    auto station = [&](double t) {
        Vec le = s.rootLe + t * (s.tipLe - s.rootLe);
        if (!s.vertical) le.z += s.bend * t * t;
        // Straight taper, rounded off over the last tenth of the span.
        const double round = t > 0.9 ? std::sqrt(1 - 0.75 * std::pow((t - 0.9) / 0.1, 2)) : 1.0;
        const double chord = Lerp(s.rootChord, s.tipChord, t) * round;
        return std::pair{le, chord};
    };
    auto point = [&](double t, double xi, double sideSign) {
        auto [le, chord] = station(t);
        // Thickness of a symmetric section with its crest near 30 % chord.
        const double half = s.thickness * chord * 2.6 * std::sqrt(xi) * (1 - xi) * (1 - 0.3 * xi);
        const double camber = s.vertical ? 0.0 : 0.025 * chord * 4 * xi * (1 - xi);
        Vec p{le.x - xi * chord, le.y, le.z};
        if (s.vertical)
            p.y += sideSign * half;
        else
            p.z += camber + sideSign * half;
        return p;
    };
    const QColor white(246, 247, 249);
    for (int i = 0; i < spanSteps; ++i) {
        const double t0 = double(i) / spanSteps, t1 = double(i + 1) / spanSteps;
        for (int j = 0; j < chordSteps; ++j) {
            const double a0 = std::pow(double(j) / chordSteps, 1.6);
            const double a1 = std::pow(double(j + 1) / chordSteps, 1.6);
            for (double sign : {1.0, -1.0})
                faces.push_back({{point(t0, a0, sign), point(t1, a0, sign), point(t1, a1, sign), point(t0, a1, sign)},
                                 white,
                                 0.35,
                                 true});
        }
    }
}

std::vector<Face> Sailplane()
{
    std::vector<Face> faces;
    AddFuselage(faces);
    const double dihedral = std::tan(Rad(2.5));
    for (double side : {1.0, -1.0}) {
        // 15 m wing, shoulder-mounted, bending up in flight.
        const Surface wing{
            {0.50, side * 0.2, 0.22}, {0.28, side * 7.6, 0.22 + 7.4 * dihedral}, 0.92, 0.34, 0.14, false, 0.45};
        AddSurface(faces, wing, 40, 6);
        const Surface tailplane{{-4.14, side * 0.02, 1.42}, {-4.28, side * 1.2, 1.42}, 0.50, 0.30, 0.10, false, 0.0};
        AddSurface(faces, tailplane, 8, 4);
    }
    const Surface fin{{-3.72, 0.0, 0.05}, {-4.18, 0.0, 1.44}, 1.12, 0.66, 0.10, true, 0.0};
    AddSurface(faces, fin, 10, 4);
    return faces;
}

void DrawSky(QPainter& p, double w, double h)
{
    QLinearGradient sky(0, 0, w * 0.25, h);
    sky.setColorAt(0.0, QColor(104, 128, 158));
    sky.setColorAt(0.55, QColor(150, 170, 192));
    sky.setColorAt(1.0, QColor(198, 208, 218));
    p.fillRect(QRectF(0, 0, w, h), sky);

    // Cumulus: clusters of soft puffs, their lower halves a shade greyer.
    struct Cloud {
        double x, y, width, height;
        int puffs;
    };
    const std::array<Cloud, 6> clouds{{{0.16, 0.86, 0.55, 0.12, 26},
                                       {0.80, 0.92, 0.60, 0.10, 24},
                                       {0.52, 1.00, 0.70, 0.08, 22},
                                       {0.92, 0.52, 0.34, 0.05, 30},
                                       {0.04, 0.36, 0.26, 0.04, 24},
                                       {0.66, 0.14, 0.30, 0.03, 24}}};
    Lcg random;
    p.setPen(Qt::NoPen);
    for (const Cloud& c : clouds) {
        for (int i = 0; i < c.puffs; ++i) {
            const double u = random.Next() - 0.5, v = random.Next() - 0.5;
            const double r = (0.35 + 0.65 * random.Next()) * c.height * h * (1.0 - std::abs(u));
            const QPointF centre((c.x + u * c.width) * w, (c.y + v * c.height * 0.6) * h);
            QRadialGradient puff(centre, r);
            const int shade = 255 - int(18 * (v + 0.5));
            puff.setColorAt(0.0, QColor(shade, shade, std::min(255, shade + 4), 150));
            puff.setColorAt(0.55, QColor(shade, shade, std::min(255, shade + 4), 80));
            puff.setColorAt(1.0, QColor(shade, shade, 255, 0));
            p.setBrush(puff);
            p.save();
            p.translate(centre);
            p.scale(1.7, 1.0);  // puffs wider than tall, as fair-weather cumulus
            p.translate(-centre);
            p.drawEllipse(centre, r, r);
            p.restore();
        }
    }
}

void DrawSailplane(QPainter& p, double w, double h)
{
    View view;
    view.focal = 2.0 * w;
    view.cx = w * 0.48;
    view.cy = h * 0.45;
    const Vec sun = Unit({-0.45, 0.80, 0.45});  // camera frame: from upper left, in front
    const Vec skyTint{0.56, 0.60, 0.68};        // what the shaded side reflects

    struct Drawn {
        double depth;
        QPolygonF polygon;
        QColor colour;
    };
    std::vector<Drawn> drawn;
    for (const Face& f : Sailplane()) {
        std::vector<Vec> c;
        for (const Vec& v : f.corners) c.push_back(view.ToCamera(v));
        Vec normal = Cross(c[1] - c[0], c[3] - c[0]);
        if (Dot(normal, normal) < 1e-18) normal = Cross(c[2] - c[1], c[0] - c[1]);
        if (Dot(normal, normal) < 1e-18) continue;
        normal = Unit(normal);
        Vec centre{0, 0, 0};
        for (const Vec& v : c) centre = centre + 0.25 * v;
        const Vec toEye = Unit(Vec{0, 0, view.distance} - centre);
        if (Dot(normal, toEye) < 0) {
            if (!f.twoSided) continue;
            normal = -1.0 * normal;
        }
        const double diffuse = std::max(0.0, Dot(normal, sun));
        const Vec half = Unit(sun + toEye);
        const double shine = f.gloss * std::pow(std::max(0.0, Dot(normal, half)), 40.0);
        const double up = 0.5 + 0.5 * normal.y;  // faces turned up see more sky
        auto channel = [&](double base, double tint) {
            const double light = (0.40 + 0.22 * up) * tint / 0.6 + 0.50 * diffuse;
            return std::clamp(int(base * light + 255 * shine), 0, 255);
        };
        QColor colour(channel(f.colour.red(), skyTint.x), channel(f.colour.green(), skyTint.y),
                      channel(f.colour.blue(), skyTint.z));
        QPolygonF polygon;
        for (const Vec& v : c) polygon << view.ToScreen(v);
        drawn.push_back({view.distance - centre.z, polygon, colour});
    }
    std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) { return a.depth > b.depth; });
    for (const Drawn& d : drawn) {
        // An outline in the face's own colour closes the hairline seams between faces.
        p.setPen(QPen(d.colour, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(d.colour);
        p.drawPolygon(d.polygon);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.jpg\n", argv[0]);
        return 2;
    }
    QImage big(kWidth * kScale, kHeight * kScale, QImage::Format_RGB32);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        DrawSky(p, big.width(), big.height());
        DrawSailplane(p, big.width(), big.height());
    }
    // The big picture has the same proportions, so the height follows the width.
    const QImage picture = big.scaledToWidth(kWidth, Qt::SmoothTransformation);
    QImageWriter writer(QString::fromLocal8Bit(argv[1]), "jpeg");
    writer.setQuality(90);
    if (!writer.write(picture)) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[1], qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
