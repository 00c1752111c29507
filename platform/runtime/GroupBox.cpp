// Group box: a captioned frame whose children are placed from its top-left corner, drawn as the
// platform draws one: the frame runs from the middle of the caption's line down (the style's group
// box frame: flat silver in the silver look), and the caption sits on its top line, a few pixels
// in from the side it is aligned to, in the form's caption colour on the box's own background,
// which breaks the line behind it.
#include <QFontMetrics>
#include <QGroupBox>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "platform/runtime/internal/Alignment.h"
#include "platform/runtime/internal/Colours.h"
#include "platform/runtime/internal/Controls.h"
#include "platform/runtime/internal/GbkText.h"

namespace runtime::internal {

namespace {

constexpr int kCaptionIndent = 8;  // from the frame's side to the caption
constexpr int kCaptionGap = 2;     // the line stays broken this far beside the caption

class CaptionedFrame final : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QString caption = title();
    const int captionHeight = metrics.height();
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = QRect(0, captionHeight / 2, width(), height() - captionHeight / 2);
    frame.lineWidth = 1;
    style()->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &painter, this);
    if (caption.isEmpty()) return;
    const int captionWidth = metrics.horizontalAdvance(caption);
    int left = kCaptionIndent;
    if ((alignment() & Qt::AlignHCenter) != 0) left = (width() - captionWidth) / 2;
    if ((alignment() & Qt::AlignRight) != 0) left = width() - captionWidth - kCaptionIndent;
    painter.fillRect(QRect(left - kCaptionGap, 0, captionWidth + 2 * kCaptionGap, captionHeight),
                     palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(left, 0, captionWidth, captionHeight),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
  }
};

class GroupBox final : public WidgetControl<Control> {
 public:
  GroupBox(const ControlContext& context, QGroupBox* box) : WidgetControl(context, box), box_(box) {
    box->setAlignment(HorizontalAlignment(context.spec.align));
    SetColours(box, context.spec.textColor, context.spec.backColor.value_or(kBlack), Fill::Window);
    SetText(context.spec.text);
  }

  void SetText(const Text& text) override {
    WidgetControl::SetText(text);
    if (box_) box_->setTitle(GbkToQString(text));
  }

 private:
  QPointer<QGroupBox> box_;
};

}  // namespace

std::unique_ptr<ControlParts> MakeGroupBox(const ControlContext& context) {
  return std::make_unique<GroupBox>(context, new CaptionedFrame(context.parent));
}

}  // namespace runtime::internal
