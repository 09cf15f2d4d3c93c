#pragma once

#include "ui/controls/touch_control_base.h"

/// A control that holds a number.
class ValueControlBase : public TouchControlBase {
public:
    Event<float> OnChanged;

    void Describe(Schema& schema) override {
        TouchControlBase::Describe(schema);
        schema.Field("value", value);
    }

    virtual float GetValue() const { return value; }
    virtual void SetValue(float newValue) {
        if (newValue != value) previousValue = std::exchange(value, newValue);
    }
    float GetPreviousValue() const { return previousValue; }
    void SetPreviousValue(float newValue) { previousValue = newValue; }
    void RaiseChanged() { OnChanged.Raise(value); }

protected:
    /// -1 until it is set, so that the first value counts as a change.
    float value = -1;
    float previousValue = -1;
};
