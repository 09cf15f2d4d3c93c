/*
 * Records itself as secondShip before Init, and connects its steering to the second axis event
 * where touch input would be bound.
 */
#include "ship/axis_controlled_ship.h"

#include "foundation/input_layer.h"

VELTRANE_COMPONENT(AxisControlledShip);

void AxisControlledShip::Awake() {
    secondShip = this;
    Init();
}

void AxisControlledShip::BindTouchInput() {
    InputLayer::OnSecondAxisInput.AddUnique(this, &AxisControlledShip::SteerByAxis);
}

void AxisControlledShip::UnbindTouchInput() { InputLayer::OnSecondAxisInput.RemoveAll(this); }
