// The renderer's shaders, GLSL ES 3.00: the same sources run on desktop Mesa,
// on phones and in WebGL 2. Each pair is compiled once when the renderer is made.
//
//   sky        a full-screen gradient from the bottom colour to the top one
//   wall       the wall's two layers (colour or picture each, the foreground
//              within its band), darkened where the shadow falls
//   capsule    one mesh for every capsule, placed and sized per instance, in its
//              material's colour and pattern, lit by the scene's point light
//              (diffuse + ambient, and a highlight for a material's sheen)
//   interface  textured, tinted quads of the canvases and text, with the
//              image fills (horizontal, vertical, radial) cut in the fragment stage
//   particle   one textured, tinted square per particle instance, spread along
//              two axes given per draw (the camera's, or a canvas's plane)
#pragma once

namespace engine::shaders {

// ---- Sky ---------------------------------------------------------------------------
inline constexpr const char* kSkyVertex = R"(#version 300 es
out float vHeight;
void main() {
  // One triangle that covers the screen; vHeight is 0 at the bottom edge, 1 at the top.
  vec2 corner = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
  vHeight = corner.y * 0.5 + 0.5;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 300 es
precision mediump float;
uniform vec4 uTopColor;
uniform vec4 uBottomColor;
in float vHeight;
out vec4 fragColor;
void main() { fragColor = mix(uBottomColor, uTopColor, clamp(vHeight, 0.0, 1.0)); }
)";

// ---- Wall ----------------------------------------------------------------------------
inline constexpr const char* kWallVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;  // (0, 0) to (1, 1) across the wall
uniform mat4 uModel;            // the unit square at the origin to the wall's rectangle
uniform mat4 uViewProjection;
out vec2 vPictureUv;
out vec3 vWorld;
void main() {
  vec4 world = uModel * vec4(aCorner - 0.5, 0.0, 1.0);
  vPictureUv = aCorner;
  vWorld = world.xyz;
  gl_Position = uViewProjection * world;
}
)";

// The shadow is cast here, per pixel: a wall point is in shadow when the
// segment from it to the light comes within a caster's radius of the
// caster's segment, as the shadow camera's own test has it. Each caster is
// tried only within the box on the wall its shadow keeps to. The edge is
// soft over two screen pixels: how far the segment passes outside the
// radius, against how far those pixels move it where it passes the caster.
// kWallMaxCasters is the shader's kMaxCasters.
inline constexpr int kWallMaxCasters = 64;
inline constexpr const char* kWallFragment = R"(#version 300 es
precision highp float;
const int kMaxCasters = 64;
const float kEdgePixels = 2.0;
uniform sampler2D uPicture;
uniform vec4 uColor;
uniform sampler2D uForeground;
uniform vec4 uForegroundColor;
uniform float uForegroundPosition;        // the band's lower edge, in wall heights up the wall
uniform vec3 uLight;
uniform float uWallZ;
uniform int uCasterCount;
uniform vec4 uCasterStart[kMaxCasters];   // xyz: one end; w: the radius
uniform vec4 uCasterEnd[kMaxCasters];     // xyz: the other end
uniform vec4 uCasterBounds[kMaxCasters];  // where on the wall its shadow keeps to: min x, min y, max x, max y
uniform vec4 uShadowTint;                 // what the wall is multiplied by in full shadow (alpha: how much)
in vec2 vPictureUv;
in vec3 vWorld;
out vec4 fragColor;

// How much of a pixel the caster shades, for the shadow ray from the light
// along `toWall`, with `edge` the wall length the soft edge spans.
float Coverage(vec3 toWall, float edge, int i) {
  vec3 start = uCasterStart[i].xyz;
  vec3 along = uCasterEnd[i].xyz - start;
  vec3 fromStart = uLight - start;
  float rayLength = dot(toWall, toWall);
  float alongSquared = dot(along, along);
  float crossing = dot(toWall, along);
  float onRay = dot(toWall, fromStart);
  float onCaster = dot(along, fromStart);
  // The closest pair: light + s·toWall and start + t·along, s and t in [0, 1].
  float s = 0.0;
  float t = 0.0;
  if (alongSquared <= 1e-12) {
    s = clamp(-onRay / rayLength, 0.0, 1.0);
  } else {
    float denominator = rayLength * alongSquared - crossing * crossing;
    // Nearly parallel: start from the light's end, the clamping below finds the rest.
    if (denominator > 1e-7 * rayLength * alongSquared)
      s = clamp((crossing * onCaster - onRay * alongSquared) / denominator, 0.0, 1.0);
    t = (crossing * s + onCaster) / alongSquared;
    if (t < 0.0) {
      t = 0.0;
      s = clamp(-onRay / rayLength, 0.0, 1.0);
    } else if (t > 1.0) {
      t = 1.0;
      s = clamp((crossing - onRay) / rayLength, 0.0, 1.0);
    }
  }
  vec3 gap = fromStart + toWall * s - along * t;
  float outside = sqrt(dot(gap, gap)) - uCasterStart[i].w;
  return clamp(0.5 - outside / max(s * edge, 1e-9), 0.0, 1.0);
}

// The foreground laid over the base within its band, whose edges are soft
// over one screen pixel so a sliding band moves smoothly.
vec4 Layers() {
  vec4 base = uColor * texture(uPicture, vPictureUv);
  vec2 bandUv = vec2(vPictureUv.x, vPictureUv.y - uForegroundPosition);
  float pixel = max(fwidth(vPictureUv.y), 1e-6);
  float inBand = clamp(bandUv.y / pixel + 0.5, 0.0, 1.0) * clamp((1.0 - bandUv.y) / pixel + 0.5, 0.0, 1.0);
  vec4 layer = uForegroundColor * texture(uForeground, clamp(bandUv, 0.0, 1.0));
  float cover = layer.a * inBand;
  float alpha = cover + base.a * (1.0 - cover);
  vec3 rgb = (layer.rgb * cover + base.rgb * base.a * (1.0 - cover)) / max(alpha, 1e-6);
  return vec4(rgb, alpha);
}

void main() {
  vec4 wall = Layers();
  // The wall point where the light's ray through this one meets the wall plane.
  vec3 onWall = uLight + (vWorld - uLight) * ((uWallZ - uLight.z) / (vWorld.z - uLight.z));
  float edge = kEdgePixels * max(length(dFdx(onWall)), length(dFdy(onWall)));
  vec3 toWall = onWall - uLight;
  float shade = 0.0;
  for (int i = 0; i < uCasterCount && shade < 1.0; ++i) {
    vec4 bounds = uCasterBounds[i] + vec4(-edge, -edge, edge, edge);
    if (all(greaterThanEqual(onWall.xy, bounds.xy)) && all(lessThanEqual(onWall.xy, bounds.zw)))
      shade = max(shade, Coverage(toWall, edge, i));
  }
  vec3 shaded = wall.rgb * mix(vec3(1.0), uShadowTint.rgb, shade * uShadowTint.a);
  fragColor = vec4(shaded, wall.a);
}
)";

// ---- Capsules --------------------------------------------------------------------------
// A capsule's pattern is wrapped round it and repeated along it: u runs round
// the axis, a whole number of tiles per turn, v along the axis in tiles.
// Patterns have no mipmaps (a tile is drawn at about its own size), so the
// jump of the angle from one turn to the next leaves no seam.
inline constexpr const char* kCapsuleVertex = R"(#version 300 es
layout(location = 0) in vec3 aOffset;  // unit radius, z along the capsule's axis
layout(location = 1) in float aEnd;    // 0: around the start point, 1: around the end point
layout(location = 2) in vec3 iStart;
layout(location = 3) in vec4 iEndRadius;
layout(location = 4) in vec4 iColor;
layout(location = 5) in vec2 iSurface;  // x: sheen, y: the pattern's tile in metres
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vAround;       // the direction round the axis, in the capsule's own frame
out float vAlong;       // metres along the axis from the start point
flat out vec3 vSurface;  // sheen, tile, tiles round the axis
void main() {
  vec3 axis = iEndRadius.xyz - iStart;
  float len = length(axis);
  vec3 n = len > 1e-6 ? axis / len : vec3(0.0, 0.0, 1.0);
  vec3 helper = abs(n.z) < 0.99 ? vec3(0.0, 0.0, 1.0) : vec3(1.0, 0.0, 0.0);
  vec3 t = normalize(cross(helper, n));
  vec3 b = cross(n, t);
  vec3 direction = aOffset.x * t + aOffset.y * b + aOffset.z * n;
  float radius = iEndRadius.w;
  vWorld = mix(iStart, iEndRadius.xyz, aEnd) + direction * radius;
  vNormal = direction;
  vColor = iColor;
  vAround = aOffset.xy;
  vAlong = aEnd * len + aOffset.z * radius;
  float tile = max(iSurface.y, 1e-4);
  vSurface = vec3(iSurface.x, tile, max(1.0, floor(6.28318531 * radius / tile + 0.5)));
  gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

inline constexpr const char* kCapsuleFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uPattern;
uniform vec3 uLightPosition;
uniform vec3 uEyePosition;
uniform float uAmbient;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vAround;
in float vAlong;
flat in vec3 vSurface;
out vec4 fragColor;
const float kTurn = 6.28318531;
void main() {
  float angle = atan(vAround.y, vAround.x);
  vec2 uv = vec2(angle / kTurn * vSurface.z, vAlong / vSurface.y);
  vec4 surface = vColor * texture(uPattern, uv);

  vec3 normal = normalize(vNormal);
  vec3 toLight = normalize(uLightPosition - vWorld);
  float diffuse = max(dot(normal, toLight), 0.0);
  vec3 lit = surface.rgb * (uAmbient + (1.0 - uAmbient) * diffuse);
  // Polished metal shows the light as a highlight, tinted by its own colour.
  float sheen = vSurface.x;
  vec3 halfway = normalize(toLight + normalize(uEyePosition - vWorld));
  float highlight = pow(max(dot(normal, halfway), 0.0), 24.0) * sheen;
  lit = lit * (1.0 - 0.25 * sheen) + mix(vec3(1.0), surface.rgb, 0.5) * highlight;
  fragColor = vec4(lit, surface.a);
}
)";

// ---- Interface -------------------------------------------------------------------------
inline constexpr const char* kInterfaceVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;  // (0, 0) to (1, 1) across the element, for its fill
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aFill;   // method, amount, origin, clockwise
uniform mat4 uViewProjection;
out vec2 vUv;
out vec2 vLocal;
out vec4 vColor;
flat out vec4 vFill;
void main() {
  vUv = aUv;
  vLocal = aLocal;
  vColor = aColor;
  vFill = aFill;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kInterfaceFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec2 vLocal;
in vec4 vColor;
flat in vec4 vFill;
out vec4 fragColor;

const float kTau = 6.28318530718;

// Whether this point of the element lies in the filled part. Methods: 0 none,
// 1 horizontal (origin 0 left, 1 right), 2 vertical (0 bottom, 1 top),
// 3 radial over a full turn (origin 0 bottom, 1 right, 2 top, 3 left).
bool Filled() {
  int method = int(vFill.x + 0.5);
  float amount = vFill.y;
  int origin = int(vFill.z + 0.5);
  if (method == 0) return true;
  if (amount >= 1.0) return true;
  if (amount <= 0.0) return false;
  if (method == 1) return origin == 0 ? vLocal.x <= amount : vLocal.x >= 1.0 - amount;
  if (method == 2) return origin == 0 ? vLocal.y <= amount : vLocal.y >= 1.0 - amount;
  vec2 p = vLocal - 0.5;
  float start = float(origin) * 0.25 * kTau - 0.25 * kTau;  // bottom, right, top, left as angles
  float angle = atan(p.y, p.x);                              // counter-clockwise from +x
  float sweep = vFill.w > 0.5 ? start - angle : angle - start;
  sweep = mod(sweep, kTau);
  return sweep <= amount * kTau;
}

void main() {
  if (!Filled()) discard;
  vec4 color = vColor * texture(uTexture, vUv);
  if (color.a <= 0.0) discard;
  fragColor = color;
}
)";

// ---- Particles -------------------------------------------------------------------------
inline constexpr const char* kParticleVertex = R"(#version 300 es
layout(location = 0) in vec4 iCenterSize;  // world centre, and the side in world units
layout(location = 1) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;  // unit axes the square lies along
uniform vec3 uUp;
out vec2 vUv;
out vec4 vColor;
void main() {
  // Four vertices drawn as a strip: (0, 0), (1, 0), (0, 1), (1, 1).
  vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
  vec3 world = iCenterSize.xyz + ((corner.x - 0.5) * uRight + (corner.y - 0.5) * uUp) * iCenterSize.w;
  vUv = corner;
  vColor = iColor;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

inline constexpr const char* kParticleFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec4 color = vColor * texture(uTexture, vUv);
  if (color.a <= 0.0) discard;
  fragColor = color;
}
)";

}  // namespace engine::shaders
