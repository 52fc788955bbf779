// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile_view.h"

#include "image_pixels.h"
#include "latin1.h"
#include "raster/fast_floor.h"
#include "route/profile_frame.h"
#include "ui/screen_reader_texts.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStaticText>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <cstdint>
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
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setMinimumSize(160, 80);
}

const QImage &ProfileView::picture()
{
    bringUpToDate();
    return m_picture;
}

QRect ProfileView::profileChanged()
{
    // Not yet shown, or of another size: the next paint draws it whole at the size it has then.
    if (!isVisible() || !pictureFits()) {
        update();
        return {};
    }
    const QRect drawn = bringUpToDate();
    if (!drawn.isEmpty())
        update(drawn);
    return drawn;
}

bool ProfileView::pictureFits() const
{
    const qreal ratio = devicePixelRatioF();
    return m_picture.size() == size() * ratio && m_picture.devicePixelRatio() == ratio;
}

QRect ProfileView::bringUpToDate()
{
    std::shared_ptr<const ElevationProfile> profile = m_model.sharedProfile();
    const bool kept = m_drawn && pictureFits();
    if (kept && m_drawn == profile)
        return {};
    const qreal ratio = devicePixelRatioF();
    int fromX = 0;
    const ProfileFrame frame(*profile, width(), height());
    if (kept && ProfileFrame(*m_drawn, width(), height()) == frame) {
        // The same frame: what lies left of the first change is drawn as it was.
        const std::optional<double> changed = profile->changedFrom(*m_drawn);
        if (!changed) {
            m_drawn = std::move(profile);
            return {};
        }
        const std::size_t gates = std::max(profile->gates().size(), m_drawn->gates().size());
        const double at = frame.toView({ *changed, 0 }).x;
        fromX = std::clamp(
            static_cast<int>(std::floor(at)) - reachLeft(gates, ratio), 0, std::max(width(), 0));
    } else if (!pictureFits()) {
        m_picture = QImage(size() * ratio, QImage::Format_RGB32);
        m_picture.setDevicePixelRatio(ratio);
    }
    m_drawn = std::move(profile);
    // What a screen reader gives for the picture, as it now stands.
    setAccessibleDescription(QString::fromStdString(profileSummary(*m_drawn)));
    paintProfile(m_picture, ratio, fromX);
    return { fromX, 0, width() - fromX, height() };
}

int ProfileView::reachLeft(std::size_t gates, qreal ratio) const
{
    // Half the widest race number, the dot with its soft edge, the round end of a leg, and a
    // pixel column of the ground's outline; a pixel more for the edges' blending.
    const int digits = static_cast<int>(QString::number(gates).size());
    const int number = (QFontMetrics(font()).maxWidth() * digits + 1) / 2;
    const int dot = static_cast<int>(std::ceil(dotReach(ratio) / ratio));
    return std::max({ number, dot, 3 }) + 2;
}

Sprite ProfileView::dot(double x, double y, qreal ratio)
{
    // A quarter of a pixel is as near as the eye tells a dot's place; the sixteen pictures
    // are drawn once, and a dot is then a small blend instead of an ellipse rasterised anew.
    if (m_dotRatio != ratio) {
        m_dots.fill(Dot {});
        m_dotRatio = ratio;
    }
    const int phaseX = static_cast<int>((x - fastFloor(x)) * dotPhases);
    const int phaseY = static_cast<int>((y - fastFloor(y)) * dotPhases);
    Dot &kept = m_dots[static_cast<std::size_t>(phaseY * dotPhases + phaseX)];
    QImage &image = kept.image;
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
        kept.spans = spriteSpans(spriteOf(image));
        kept.opaque = opaqueSpans(spriteOf(image));
        kept.blocks = spriteBlocks(spriteOf(image));
        kept.sprite = withBlocks(spriteOf(image), kept.blocks);
        kept.sprite.spans = kept.spans.data();
        kept.sprite.opaque = kept.opaque.data();
    }
    return kept.sprite;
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
        m_drawn.reset();
        update();
    }
    QWidget::changeEvent(event);
}

void ProfileView::paintProfile(QImage &picture, qreal ratio, int fromX)
{
    const ElevationProfile &profile = *m_drawn;
    const ProfileFrame frame(profile, width(), height());
    // The background, the ground filled down to the plot's bottom, the legs and the dots go
    // straight into the picture's pixels. Only what reaches the part from fromX on is drawn,
    // in the same order as for the whole picture, so that the part gets the same pixels as if
    // all were drawn.
    const PixelRows rows = pixelRows(picture);
    const int fromPixel = static_cast<int>(std::floor(fromX * ratio));
    const auto inPixels = [ratio](ViewPoint p) { return PixelPoint { p.x * ratio, p.y * ratio }; };
    const auto reaches = [fromX](double right) { return right + 3 >= fromX; };
    std::vector<PixelPoint> &outline = m_outline;
    outline.clear();
    if (!profile.ground().empty()) {
        frame.groundOutline(profile, fromX, m_ground);
        outline.reserve(m_ground.size());
        for (const ViewPoint p : m_ground)
            outline.push_back(inPixels(p));
    }
    fillUnder(rows, outline, frame.bottomEdge() * ratio, groundColour.rgb(), background.rgb(),
        fromPixel, m_bandRoom);
    // The axis along the bottom, a pixel high, under the legs and the dots.
    const int axisRow = std::clamp(
        static_cast<int>(std::floor(frame.bottomEdge() * ratio)), 0, std::max(rows.height - 1, 0));
    const int axisLeft = std::max(static_cast<int>(std::floor(frame.left() * ratio)), fromPixel);
    const int axisRight = std::min(static_cast<int>(std::ceil(frame.right() * ratio)), rows.width);
    if (rows.height > 0 && axisRight > axisLeft)
        std::fill_n(rows.pixels + axisRow * rows.stride + axisLeft, axisRight - axisLeft,
            0xff000000u | axis.rgb());
    const auto &gates = profile.gates();
    // The dots come last over the legs: where a dot's pixel is opaque, what a leg drew there is
    // lost, so a leg leaves its two dots' opaque spans alone. Most of a short leg lies under
    // them.
    const int reach = dotReach(ratio);
    m_placedDots.assign(gates.size(), PlacedDot {});
    for (std::size_t i = 0; i < gates.size(); ++i) {
        const ProfileGate &gate = gates[i];
        if (!gate.elevation)
            continue;
        const PixelPoint centre = inPixels(frame.toView({ gate.x, *gate.elevation }));
        if (!reaches((centre.x + reach) / ratio))
            continue;
        m_placedDots[i]
            = { dot(centre.x, centre.y, ratio), static_cast<int>(fastFloor(centre.x)) - reach,
                  static_cast<int>(fastFloor(centre.y)) - reach, true };
    }
    const auto coverOf = [this](std::size_t gate) {
        const PlacedDot &placed = m_placedDots[gate];
        return placed.drawn ? Cover { &placed.sprite, placed.x, placed.y } : Cover {};
    };
    const std::uint32_t legRgb = legColour.rgb();
    const std::uint32_t buriedRgb = buriedColour.rgb();
    for (const bool buried : { false, true }) {
        for (const ProfileLeg &leg : profile.legs()) {
            const ProfileGate &a = gates[leg.from];
            const ProfileGate &b = gates[leg.to];
            if (leg.buried() != buried || !a.elevation || !b.elevation)
                continue;
            const ViewPoint from = frame.toView({ a.x, *a.elevation });
            const ViewPoint to = frame.toView({ b.x, *b.elevation });
            const Cover covers[] = { coverOf(leg.from), coverOf(leg.to) };
            if (reaches(std::max(from.x, to.x)))
                drawSoftLine(rows, inPixels(from), inPixels(to), (buried ? 2.5 : 1.5) * ratio,
                    buried ? buriedRgb : legRgb, fromPixel, covers);
        }
    }
    // Over the whole picture from fromPixel on, as the legs' covers take it.
    for (const PlacedDot &placed : m_placedDots) {
        if (placed.drawn)
            blendSprite(rows, placed.sprite, placed.x, placed.y, PixelArea { fromPixel });
    }

    QPainter painter(&picture);
    if (fromX > 0)
        painter.setClipRect(QRect(fromX, 0, width() - fromX, height()));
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
        lastRight = left + label.advance;
        if (reaches(lastRight))
            painter.drawStaticText(QPointF(left, at.y() - dotRadius - 2 - ascent), label.text);
    }
}

void ProfileView::paintEvent(QPaintEvent *event)
{
    // A paint that comes before the view heard of a change shows the change whole.
    const QRect drawn = bringUpToDate();
    if (!drawn.isEmpty() && !event->region().contains(drawn))
        update(drawn);
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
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
