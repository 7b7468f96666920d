/*
 * Gives NumberedSlider an accessible interface that reads and writes the slider's position plus
 * kFirstNumber, while the widget itself keeps positions from 0. The constructor installs the
 * factory, which answers only for objects of the NumberedSlider class.
 */
#include "widgets/NumberedSlider.h"

#include <QAccessibleWidget>

namespace {

class AccessibleNumberedSlider : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleNumberedSlider(NumberedSlider* slider)
        : QAccessibleWidget(slider, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value)
            return QString::number(Shown(slider()->value()));
        return QAccessibleWidget::text(type);
    }

    QVariant currentValue() const override { return Shown(slider()->value()); }
    void setCurrentValue(const QVariant& value) override {
        // Setting 1 moves the slider to position 0; a value outside the slider's range is bounded
        // by QSlider.
        slider()->setValue(value.toInt() - NumberedSlider::kFirstNumber);
    }
    // The range is shifted too, so positions 0 to 15 read as 1 to 16.
    QVariant maximumValue() const override { return Shown(slider()->maximum()); }
    QVariant minimumValue() const override { return Shown(slider()->minimum()); }
    // A step is a difference between positions, so it is not shifted.
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

private:
    static int Shown(int position) { return position + NumberedSlider::kFirstNumber; }
    QSlider* slider() const { return static_cast<QSlider*>(widget()); }
};

QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("NumberedSlider") && object && object->isWidgetType())
        return new AccessibleNumberedSlider(static_cast<NumberedSlider*>(object));
    return nullptr;
}

} // namespace

NumberedSlider::NumberedSlider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {
    // Qt keeps one factory however often it is installed.
    QAccessible::installFactory(MakeAccessible);
}
