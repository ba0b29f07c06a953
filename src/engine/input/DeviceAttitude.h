#pragma once
// A real gyroscope's attitude in the frame the game reads. The sensor measures turn rates about the
// device's own axes in a right-handed frame (x right, y up the screen, z out of the screen). Its
// attitude starts upright (the back of the device towards the horizon) and follows the rates; the
// game receives it turned into the world's left-handed frame, so the view attitude can be applied
// as the camera's local rotation exactly as mouse-look's is.
#include "engine/core/Math.h"

namespace engine::deviceattitude {

// 90° about x: the device lying flat looks at the floor, held upright it looks at the horizon.
Quat BaseRotation();
// A device attitude held upright, facing the horizon.
Quat Upright();
// The device's attitude after turning at `rate` (radians per second about its own axes) for `dt` s.
Quat Integrate(const Quat& attitude, const Vec3& rate, float dt);
// The attitude of a sensor that reports orientation angles (the browser's deviceorientation, in
// degrees): alpha about z, then beta about x, then gamma about y, in the frame of the device's
// natural (portrait) orientation, so (0, 90, 0) is Upright(). `screenAngle` is how far the screen's
// picture is turned from that orientation (90: landscape, its top on the left): the attitude is the
// screen's, so a phone held upright in landscape looks at the horizon as one held in portrait does.
Quat FromOrientation(float alpha, float beta, float gamma, float screenAngle);
// The attitude of a headset's head (a WebXR viewer pose's orientation): its frame is GL's camera
// frame (x right, y up, looking down −z) in a space whose y is up and whose −z is the forward the
// session started with, so the identity is Upright() and turning left is turning left.
Quat FromHeadOrientation(const Quat& head);
// The view attitude of a device attitude: BaseRotation × (−x, −y, z, w).
Quat ToView(const Quat& deviceAttitude);

} // namespace engine::deviceattitude
