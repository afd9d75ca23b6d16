#pragma once

#include "navigation/flight_state.h"

// The autopilot flies the viewer to a path with the controls a person has:
// every frame it sets the velocity, the cursor offset and the flying mode, and
// the ordinary flight step, transitions and scans do the rest. Held by value in
// the widget record: plain fields only; the target text is owned.
struct Journey {
    char *target;           // normalised absolute path, no trailing "/" (but "/"); null: not flying
    char *ended;            // the last journey's target, kept for its report until the next step
    FlyingMode personMode;  // the mode the person flew in, given back at the end
    int stage;              // best route stage reached: galaxies on the route minus galaxies off it
    double bestGap;         // best distance to the frame's goal at that stage, in its galaxy's radii
    double bestAngle;       // best angle between the line of sight and the heading, radians
    int idleFrames;         // frames since the last progress
    bool climbing;          // the goal is too steep to fly at: backing away to see it lower
};

enum AutopilotStatus : int {
    AUTOPILOT_OFF = 0,
    AUTOPILOT_FLYING = 1,
    AUTOPILOT_ARRIVED = 2,
    AUTOPILOT_FAILED = 3,
};

constexpr int kAutopilotPatience = 300;  // frames without progress before giving up

// The targets a journey takes are made from text by autopilot_target and
// star_target (navigation/route.h).

// Starts a journey to target (taken over); a journey under way is dropped.
void autopilot_start(Journey &ap, Flight &f, char *target);
// Ends the journey (if any) and gives the person's flying mode back.
void autopilot_stop(Journey &ap, Flight &f);

// One frame of piloting, before the flight step: sets f's velocity, cursor
// offset and mode. On ARRIVED and FAILED the journey is over, the viewer at
// rest with the cursor centred; on FAILED unreached is set to the path of the
// first galaxy or star that could not be reached: the first unreachedLength
// bytes of the target text, which stays valid until the next step or start
// of a journey. centerX and centerY are
// the window's half-size, which the cursor offset is measured against.
struct AutopilotResult {
    AutopilotStatus status;
    const char *unreached;
    int unreachedLength;
};
AutopilotResult autopilot_step(Journey &ap, Flight &f, int centerX, int centerY, int pitchLimit);
