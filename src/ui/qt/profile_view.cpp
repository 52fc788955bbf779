// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile_view.h"

#include "latin1.h"
#include "map/profile_frame.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStaticText>
#include <QToolTip>

#include <cmath>
#include <vector>

namespace orvanel {

namespace {

constexpr QColor background(255, 255, 255);
constexpr QColor axis(128, 128, 128);
constexpr double dotRadius = 3;

QPointF shown(const ProfileFrame &frame, ProfilePoint point)
{
    const ViewPoint p = frame.toView(point);
    return { p.x, p.y };
}

} // namespace

ProfileView::ProfileView(RouteModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
{
    setObjectName("routeProfile");
    setAccessibleName(QStringLiteral("Profile"));
    setAccessibleDescription(QStringLiteral("The race route's elevation over the ground"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setMinimumSize(160, 80);
}

const QImage &ProfileView::picture()
{
    if (!pictureCurrent())
        draw();
    return m_picture;
}

bool ProfileView::pictureCurrent()
{
    // Read first: it brings the model's generation up to date.
    m_model.profile();
    return m_picture.size() == size() * devicePixelRatioF()
        && m_drawnGeneration == m_model.generation();
}

const QImage &ProfileView::dot(double x, double y, qreal ratio)
{
    // A quarter of a pixel is as near as the eye tells a dot's place; the sixteen pictures
    // are drawn once, and a dot is then a small blend instead of an ellipse rasterised anew.
    if (m_dotRatio != ratio) {
        m_dots.fill(QImage());
        m_dotRatio = ratio;
    }
    const int phaseX = static_cast<int>((x - std::floor(x)) * dotPhases);
    const int phaseY = static_cast<int>((y - std::floor(y)) * dotPhases);
    QImage &image = m_dots[static_cast<std::size_t>(phaseY * dotPhases + phaseX)];
    if (image.isNull()) {
        const int reach = dotReach(ratio);
        image = QImage(2 * reach + 2, 2 * reach + 2, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(legColour);
        painter.drawEllipse(QPointF(reach + static_cast<double>(phaseX) / dotPhases,
                                reach + static_cast<double>(phaseY) / dotPhases),
            dotRadius * ratio, dotRadius * ratio);
        painter.end();
        image.setDevicePixelRatio(ratio);
    }
    return image;
}

const ProfileView::Number &ProfileView::number(int index)
{
    const auto at = static_cast<std::size_t>(index);
    if (at >= m_numbers.size())
        m_numbers.resize(at + 1);
    Number &number = m_numbers[at];
    if (number.advance < 0) {
        // Laid out once: shaping the same digits on every drawing cost more than the rest.
        const QString digits = QString::number(index + 1);
        number.text = QStaticText(digits);
        number.text.setTextFormat(Qt::PlainText);
        number.text.prepare(QTransform(), font());
        number.advance = QFontMetrics(font()).horizontalAdvance(digits);
    }
    return number;
}

int ProfileView::dotReach(qreal ratio)
{
    return static_cast<int>(std::ceil(dotRadius * ratio)) + 1;
}

void ProfileView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_numbers.clear();
        m_drawnGeneration = 0;
        update();
    }
    QWidget::changeEvent(event);
}

void ProfileView::draw()
{
    const qreal ratio = devicePixelRatioF();
    // The same size again keeps the pixels' memory, as most changes do.
    if (m_picture.size() != size() * ratio)
        m_picture = QImage(size() * ratio, QImage::Format_RGB32);
    m_picture.setDevicePixelRatio(ratio);
    m_drawnGeneration = m_model.generation();
    QPainter painter(&m_picture);
    paintProfile(painter, ratio);
}

void ProfileView::paintProfile(QPainter &painter, qreal ratio)
{
    painter.fillRect(rect(), background);
    const ElevationProfile &profile = m_model.profile();
    const ProfileFrame frame(profile, width(), height());

    painter.setPen(QPen(axis, 0));
    const double baseline = frame.toView({ 0, profile.bottom() }).y;
    painter.drawLine(QPointF(frame.left(), baseline), QPointF(frame.right(), baseline));

    // The ground, filled down to the bottom of the picture.
    if (!profile.ground().empty()) {
        const std::vector<ViewPoint> outline = frame.groundOutline(profile);
        QPolygonF band;
        band.reserve(static_cast<qsizetype>(outline.size() + 2));
        band << QPointF(outline.front().x, frame.bottomEdge());
        for (const ViewPoint &p : outline)
            band << QPointF(p.x, p.y);
        band << QPointF(outline.back().x, frame.bottomEdge());
        painter.setPen(Qt::NoPen);
        painter.setBrush(groundColour);
        painter.drawPolygon(band);
    }

    painter.setRenderHint(QPainter::Antialiasing);
    const auto &gates = profile.gates();
    std::vector<QLineF> legs;
    std::vector<QLineF> buried;
    legs.reserve(profile.legs().size());
    for (const ProfileLeg &leg : profile.legs()) {
        const ProfileGate &a = gates[leg.from];
        const ProfileGate &b = gates[leg.to];
        if (!a.elevation || !b.elevation)
            continue;
        const QLineF line(shown(frame, { a.x, *a.elevation }), shown(frame, { b.x, *b.elevation }));
        (leg.buried() ? buried : legs).push_back(line);
    }
    painter.setPen(QPen(legColour, 1.5));
    painter.drawLines(legs.data(), static_cast<int>(legs.size()));
    painter.setPen(QPen(buriedColour, 2.5));
    painter.drawLines(buried.data(), static_cast<int>(buried.size()));
    painter.setRenderHint(QPainter::Antialiasing, false);

    const int reach = dotReach(ratio);
    for (const ProfileGate &gate : gates) {
        if (!gate.elevation)
            continue;
        const QPointF centre = shown(frame, { gate.x, *gate.elevation }) * ratio;
        const QImage &image = dot(centre.x(), centre.y(), ratio);
        painter.drawImage(QPointF((std::floor(centre.x()) - reach) / ratio,
                              (std::floor(centre.y()) - reach) / ratio),
            image);
    }
    // The race numbers above the dots, as the map numbers them; where they would crowd each
    // other, only those with room.
    painter.setPen(Qt::black);
    painter.setFont(font());
    const double ascent = QFontMetricsF(font()).ascent();
    double lastRight = -1e9;
    for (const ProfileGate &gate : gates) {
        if (!gate.elevation)
            continue;
        const QPointF at = shown(frame, { gate.x, *gate.elevation });
        const Number &label = number(gate.index);
        const double left = at.x() - label.advance / 2.0;
        if (left < lastRight + 2)
            continue;
        painter.drawStaticText(QPointF(left, at.y() - dotRadius - 2 - ascent), label.text);
        lastRight = left + label.advance;
    }
}

void ProfileView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (pictureCurrent()) {
        painter.drawImage(0, 0, m_picture);
        return;
    }
    const std::uint64_t generation = m_model.generation();
    // A profile shown for the first time since it changed is drawn straight onto the window,
    // which spares filling and copying a picture the size of the view after every change;
    // only a second paint of the same profile keeps the picture for the paints after it.
    if (m_paintedGeneration == generation && m_paintedSize == size()) {
        painter.drawImage(0, 0, picture());
        return;
    }
    paintProfile(painter, devicePixelRatioF());
    m_paintedGeneration = generation;
    m_paintedSize = size();
}

void ProfileView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const ElevationProfile &profile = m_model.profile();
    const ProfileFrame frame(profile, width(), height());
    const QPointF at = event->position();
    const auto hit = profile.hit(frame, { at.x(), at.y() });
    if (hit && hit->kind == ProfileHit::Kind::Gate)
        Q_EMIT gateClicked(profile.gates()[hit->item].index);
    event->accept();
}

bool ProfileView::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const ElevationProfile &profile = m_model.profile();
    const ProfileFrame frame(profile, width(), height());
    const QPointF at = help->pos();
    if (const auto hit = profile.hit(frame, { at.x(), at.y() })) {
        QToolTip::showText(help->globalPos(), toQString(profile.text(*hit)), this);
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

} // namespace orvanel
