// The runtime's own look, for every widget of the tool present and future: Fusion with flat
// one-pixel RGB(198, 196, 215) frames around bordered controls (edit boxes, the list view, group
// boxes), silver push buttons, and the platform's measures where a person sees them side by side:
// a 13-pixel check box indicator with a dark mark, 4 pixels before its caption, list cells and
// column titles that start 6 pixels in from their column's edge, and 17-pixel scroll bars. Text
// and background colours stay the controls' own.
#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

#include "platform/runtime/Runtime.h"

namespace runtime {

namespace {

const QColor kFrame(198, 196, 215);
const QColor kOutline(128, 128, 140);  // push buttons' and check boxes' edge
constexpr int kIndicator = 13;         // the check box's square
constexpr int kIndicatorSpacing = 4;   // from the square to the caption
constexpr int kColumnIndent = 6;       // from a column's edge to its text
constexpr int kScrollBar = 17;         // a scroll bar's width, or height when it lies across

class SilverStyle final : public QProxyStyle {
 public:
  SilverStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {
    setObjectName(QStringLiteral("silver"));
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    switch (element) {
      case PE_FrameLineEdit:
      case PE_Frame:
      case PE_FrameGroupBox:
        FlatFrame(option->rect, painter);
        return;
      case PE_PanelLineEdit:
        // The field's own background, then the flat frame instead of the sunken one.
        if (const auto* field = qstyleoption_cast<const QStyleOptionFrame*>(option);
            field != nullptr && field->lineWidth > 0) {
          painter->fillRect(option->rect.adjusted(1, 1, -1, -1), option->palette.base());
          FlatFrame(option->rect, painter);
          return;
        }
        break;
      case PE_PanelButtonCommand:
        SilverButton(option, painter);
        return;
      case PE_IndicatorCheckBox:
        SilverCheck(option, painter);
        return;
      default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_HeaderLabel) {
      // The title's rectangle comes a header margin inside its section: widened to the column
      // indent on both sides.
      if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option)) {
        const int margin =
            std::max(0, kColumnIndent - QProxyStyle::pixelMetric(PM_HeaderMargin, option, widget));
        QStyleOptionHeader indented = *header;
        indented.rect.adjust(margin, 0, -margin, 0);
        QProxyStyle::drawControl(element, &indented, painter, widget);
        return;
      }
    }
    if (element == CE_ShapedFrame) {
      if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
          frame != nullptr && frame->frameShape != QFrame::NoFrame &&
          frame->frameShape != QFrame::HLine && frame->frameShape != QFrame::VLine &&
          frame->frameShape != QFrame::Panel) {
        FlatFrame(option->rect, painter);
        return;
      }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    switch (metric) {
      case PM_DefaultFrameWidth:
        return 1;
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
        return kIndicator;
      case PM_CheckBoxLabelSpacing:
        return kIndicatorSpacing;
      case PM_ScrollBarExtent:
        return kScrollBar;
      default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }

  QRect subElementRect(SubElement element, const QStyleOption* option,
                       const QWidget* widget) const override {
    QRect rect = QProxyStyle::subElementRect(element, option, widget);
    if (element == SE_ItemViewItemText) {
      // The base style draws a cell's text a focus-frame margin and a pixel inside this
      // rectangle: widened to the column indent on both sides (a centred text stays centred),
      // and below the grid line that runs along the top of each row.
      const int inset = rect.left() - option->rect.left() +
                        QProxyStyle::pixelMetric(PM_FocusFrameHMargin, option, widget) + 1;
      const int margin = std::max(0, kColumnIndent - inset);
      rect.adjust(margin, 1, -margin, 0);
    }
    return rect;
  }

 private:
  static void FlatFrame(const QRect& rect, QPainter* painter) {
    painter->save();
    painter->setPen(QPen(kFrame, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
  }

  // A white square with a one-pixel edge and a dark mark, whatever the box's caption colour.
  static void SilverCheck(const QStyleOption* option, QPainter* painter) {
    const bool enabled = (option->state & State_Enabled) != 0;
    const bool pressed = (option->state & State_Sunken) != 0;
    const QRect box(option->rect.left(),
                    option->rect.top() + (option->rect.height() - kIndicator) / 2, kIndicator,
                    kIndicator);
    painter->save();
    painter->fillRect(box, enabled && !pressed ? QColor(255, 255, 255) : QColor(224, 224, 228));
    painter->setPen(QPen(kOutline, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(box.adjusted(0, 0, -1, -1));
    const QColor mark = enabled ? QColor(0, 0, 0) : QColor(160, 160, 160);
    if ((option->state & State_On) != 0) {
      // Seven columns, three pixels high each: down to the fourth, then up.
      constexpr int kDrop[] = {2, 3, 4, 3, 2, 1, 0};
      for (int i = 0; i < 7; ++i) {
        painter->fillRect(box.left() + 3 + i, box.top() + 3 + kDrop[i], 1, 3, mark);
      }
    } else if ((option->state & State_NoChange) != 0) {
      painter->fillRect(box.adjusted(3, 3, -3, -3), mark);
    }
    painter->restore();
  }

  static void SilverButton(const QStyleOption* option, QPainter* painter) {
    const bool pressed = (option->state & (State_Sunken | State_On)) != 0;
    const bool hovered = (option->state & State_MouseOver) != 0;
    const QRect rect = option->rect.adjusted(0, 0, -1, -1);
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    if (pressed) {
      fill.setColorAt(0, QColor(176, 176, 182));
      fill.setColorAt(1, QColor(214, 214, 220));
    } else {
      fill.setColorAt(0, hovered ? QColor(250, 250, 252) : QColor(242, 242, 246));
      fill.setColorAt(1, hovered ? QColor(210, 210, 218) : QColor(198, 198, 206));
    }
    painter->save();
    painter->setPen(QPen(kOutline, 1));
    painter->setBrush(fill);
    painter->drawRect(rect);
    painter->restore();
  }
};

}  // namespace

void EnableTheming(int scheme) {
  (void)scheme;  // one scheme is made: silver, the tool's scheme 3
  if (qApp == nullptr) return;
  if (QApplication::style()->objectName() == QLatin1String("silver")) return;
  QApplication::setStyle(new SilverStyle);  // the application owns the style
}

}  // namespace runtime
