/*
 * Returns one fake render device, built on first call and kept until the process exits.
 */
#include "lasting_device.h"

namespace lumoguitest {

testsupport::FakeTextureRender& LastingDevice() {
    static testsupport::FakeTextureRender device;
    return device;
}

}  // namespace lumoguitest
