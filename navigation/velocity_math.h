#pragma once

// Arithmetic of the velocity and cursor operations, free of X.
double velocity_after_add(double velocity, double x);
double velocity_after_brake(double velocity, double x);
// a and b are fractions of the half-size; results truncate towards zero.
int cursor_offset_to(double fraction, int center);
int cursor_offset_by(double fraction, int center, int offset);
