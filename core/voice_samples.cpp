/*
 * Holds the 59 sample file names, indexed by sample number. This order also gives the rows of
 * PhraseTable and the order of the container's last 59 modules, so entries must not be reordered.
 * VoiceSampleName turns an index into the shown name.
 */
#include "voice_samples.h"

namespace tollmere {

const std::array<const char *, VoiceSampleCount> VoiceSampleNames = {
    "After.ogg",       "50.ogg",         "80.ogg",         "100.ogg",         "200.ogg",
    "300.ogg",         "400.ogg",        "500.ogg",        "600.ogg",         "700.ogg",
    "800.ogg",         "Meters.ogg",     "Arrive.ogg",     "TurnRight.ogg",   "2ndLeft.ogg",
    "2ndRight.ogg",    "3rdLeft.ogg",    "3rdRight.ogg",   "AhExit.ogg",      "AhExitLeft.ogg",
    "AhExitRight.ogg", "AhFerry.ogg",    "AhKeepLeft.ogg", "AhKeepRight.ogg", "AhLefturn.ogg",
    "AhRightTurn.ogg", "AhUTurn.ogg",    "BearLeft.ogg",   "BearRight.ogg",   "Charge.ogg",
    "Depart.ogg",      "KeepLeft.ogg",   "KeepRight.ogg",  "LnLeft.ogg",      "LnRight.ogg",
    "MwEnter.ogg",     "MwExit.ogg",     "MwExitLeft.ogg", "MwExitRight.ogg", "RbBack.ogg",
    "RbCross.ogg",     "RbExit1.ogg",    "RbExit2.ogg",    "RbExit3.ogg",     "RbExit4.ogg",
    "RbExit5.ogg",     "RbExit6.ogg",    "RbLeft.ogg",     "RbRight.ogg",     "RoadEnd.ogg",
    "SharpLeft.ogg",   "SharpRight.ogg", "Straight.ogg",   "TakeFerry.ogg",   "Then.ogg",
    "TryUTurn.ogg",    "TurnLeft.ogg",   "UTurn.ogg",      "Yards.ogg",
};

// Drops the last four characters, ".ogg": sample 56 gives "TurnLeft". The index is not checked, so
// it must be in 0 .. 58.
QString VoiceSampleName(int sample)
{
    return QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(sample)]).chopped(4);
}

} // namespace tollmere
