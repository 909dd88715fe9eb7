/*
 * Asks for the host setting at each call and keeps no result here.
 */
#include "platform/dos/mouse.h"

#include "platform/files/host_fs.h"

namespace dos {

bool MouseTurnedOff() { return HostSetting("VAZIZIR_MOUSE") == "0"; }

}  // namespace dos
