#include "content/art/SvgWriter.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>

namespace content {

SvgWriter::SvgWriter(float width, float height) : width_(width), height_(height) {
    assert(width > 0 && height > 0 && "an SVG picture needs a positive size");
}

std::string SvgWriter::Number(float value, int decimals) {
    assert(std::isfinite(value) && "a picture coordinate must be finite");
    if (!std::isfinite(value)) value = 0;
    // to_chars writes what printf's "%.*f" writes, at a fraction of its cost; the buffer holds
    // any float's 39 digits with 16 decimals
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(value),
                                   std::chars_format::fixed, std::clamp(decimals, 0, 16))
                         .ptr;
    std::string s(text, end);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

std::string SvgWriter::GradientStops(const std::vector<SvgStop>& stops) const {
    std::string out;
    for (const SvgStop& stop : stops) {
        out += "<stop offset=\"" + Number(std::clamp(stop.offset, 0.0f, 1.0f)) +
               "\" stop-color=\"" + stop.color.Hex() + "\"";
        if (stop.opacity < 1)
            out += " stop-opacity=\"" + Number(std::max(stop.opacity, 0.0f)) + "\"";
        out += "/>";
    }
    return out;
}

std::string SvgWriter::LinearGradient(engine::Vector2 from, engine::Vector2 to,
                                      const std::vector<SvgStop>& stops) {
    assert(!stops.empty() && "a gradient needs stops");
    const std::string id = std::string("g").append(std::to_string(nextGradient_++));
    defs_ += "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" +
             Number(from.x) + "\" y1=\"" + Number(from.y) + "\" x2=\"" + Number(to.x) + "\" y2=\"" +
             Number(to.y) + "\">" + GradientStops(stops) + "</linearGradient>";
    return "url(#" + id + ")";
}

std::string SvgWriter::RadialGradient(engine::Vector2 centre, float radius,
                                      const std::vector<SvgStop>& stops) {
    assert(!stops.empty() && "a gradient needs stops");
    const std::string id = std::string("g").append(std::to_string(nextGradient_++));
    defs_ += "<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" +
             Number(centre.x) + "\" cy=\"" + Number(centre.y) + "\" r=\"" +
             Number(std::max(radius, 0.01f)) + "\">" + GradientStops(stops) + "</radialGradient>";
    return "url(#" + id + ")";
}

void SvgWriter::Open(const char* element, const SvgPaint& paint) {
    body_ += "<";
    body_ += element;
    body_ += " fill=\"" + paint.fill + "\"";
    if (paint.fill != "none" && paint.fillOpacity < 1)
        body_ += " fill-opacity=\"" + Number(std::max(paint.fillOpacity, 0.0f)) + "\"";
    if (paint.stroke != "none" && paint.strokeWidth > 0) {
        body_ +=
            " stroke=\"" + paint.stroke + "\" stroke-width=\"" + Number(paint.strokeWidth) + "\"";
        if (paint.strokeOpacity < 1)
            body_ += " stroke-opacity=\"" + Number(std::max(paint.strokeOpacity, 0.0f)) + "\"";
        if (paint.roundJoins) body_ += " stroke-linejoin=\"round\" stroke-linecap=\"round\"";
    }
    if (paint.opacity < 1) body_ += " opacity=\"" + Number(std::max(paint.opacity, 0.0f)) + "\"";
}

void SvgWriter::Polygon(const std::vector<engine::Vector2>& points, const SvgPaint& paint) {
    if (points.size() < 3) return;
    Open("polygon", paint);
    body_ += " points=\"";
    for (size_t i = 0; i < points.size(); ++i) {
        if (i) body_ += ' ';
        body_ += Point(points[i]);
    }
    body_ += "\"/>";
}

void SvgWriter::Polyline(const std::vector<engine::Vector2>& points, const SvgPaint& paint) {
    if (points.size() < 2) return;
    Open("polyline", paint);
    body_ += " points=\"";
    for (size_t i = 0; i < points.size(); ++i) {
        if (i) body_ += ' ';
        body_ += Point(points[i]);
    }
    body_ += "\"/>";
}

void SvgWriter::Circle(engine::Vector2 centre, float radius, const SvgPaint& paint) {
    if (!(radius > 0)) return;
    Open("circle", paint);
    body_ += " cx=\"" + Number(centre.x) + "\" cy=\"" + Number(centre.y) + "\" r=\"" +
             Number(radius) + "\"/>";
}

void SvgWriter::Ellipse(engine::Vector2 centre, float rx, float ry, float degrees,
                        const SvgPaint& paint) {
    if (!(rx > 0 && ry > 0)) return;
    Open("ellipse", paint);
    body_ += " cx=\"" + Number(centre.x) + "\" cy=\"" + Number(centre.y) + "\" rx=\"" + Number(rx) +
             "\" ry=\"" + Number(ry) + "\"";
    if (degrees != 0)
        body_ += " transform=\"rotate(" + Number(degrees) + " " + Number(centre.x) + " " +
                 Number(centre.y) + ")\"";
    body_ += "/>";
}

void SvgWriter::Rect(float x, float y, float width, float height, float radius,
                     const SvgPaint& paint) {
    if (!(width > 0 && height > 0)) return;
    Open("rect", paint);
    body_ += " x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(width) +
             "\" height=\"" + Number(height) + "\"";
    if (radius > 0) {
        const float r = std::min({radius, width / 2, height / 2});
        body_ += " rx=\"" + Number(r) + "\" ry=\"" + Number(r) + "\"";
    }
    body_ += "/>";
}

void SvgWriter::Path(const std::string& d, const SvgPaint& paint, const std::string& transform) {
    if (d.empty()) return;
    Open("path", paint);
    if (!transform.empty()) body_ += " transform=\"" + transform + "\"";
    body_ += " d=\"" + d + "\"/>";
}

std::string SvgWriter::Finish() const {
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(width_) +
                      "\" height=\"" + Number(height_) + "\" viewBox=\"0 0 " + Number(width_) +
                      " " + Number(height_) + "\">";
    if (!defs_.empty()) out += "<defs>" + defs_ + "</defs>";
    out += body_;
    out += "</svg>";
    return out;
}

} // namespace content
