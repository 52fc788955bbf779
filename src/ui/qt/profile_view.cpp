// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile_view.h"

#include "latin1.h"
#include "map/profile_frame.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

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
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    // Read first: it brings the model's generation up to date.
    m_model.profile();
    if (m_picture.size() != pixels || m_drawnGeneration != m_model.generation())
        draw();
    return m_picture;
}

void ProfileView::draw()
{
    const qreal ratio = devicePixelRatioF();
    m_picture = QImage(size() * ratio, QImage::Format_RGB32);
    m_picture.setDevicePixelRatio(ratio);
    m_picture.fill(background);
    const ElevationProfile &profile = m_model.profile();
    m_drawnGeneration = m_model.generation();
    const ProfileFrame frame(profile, width(), height());

    QPainter painter(&m_picture);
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

    painter.setPen(Qt::NoPen);
    painter.setBrush(legColour);
    for (const ProfileGate &gate : gates) {
        if (gate.elevation)
            painter.drawEllipse(shown(frame, { gate.x, *gate.elevation }), dotRadius, dotRadius);
    }
    // The race numbers above the dots, as the map numbers them; where they would crowd each
    // other, only those with room.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font());
    double lastRight = -1e9;
    for (const ProfileGate &gate : gates) {
        if (!gate.elevation)
            continue;
        const QPointF dot = shown(frame, { gate.x, *gate.elevation });
        const QString number = QString::number(gate.index + 1);
        const double left = dot.x() - metrics.horizontalAdvance(number) / 2.0;
        if (left < lastRight + 2)
            continue;
        painter.drawText(QPointF(left, dot.y() - dotRadius - 2), number);
        lastRight = left + metrics.horizontalAdvance(number);
    }
}

void ProfileView::paintEvent(QPaintEvent *)
{
    const QImage &image = picture();
    QPainter painter(this);
    painter.drawImage(0, 0, image);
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
