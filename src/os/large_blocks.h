#pragma once

namespace os {

// Makes the allocator hand every block above 128 KiB straight back to the
// system when it is freed, and keep the smaller ones' heap as it is. Left to
// itself, glibc raises that bound to the largest block freed so far, and a
// freed 4 MB texture page or a decoded picture then stays resident in the
// heap beside the next screen's. Called once at start-up, before the big
// loads.
void ReturnLargeBlocksWhenFreed();

}  // namespace os
