// The two default wallpapers, as per-pixel functions. Curves are sampled once
// per column so a full 4K frame stays quick.
import { clamp, mix, smoothstep } from "./raster.mjs";

const lerp3 = (a, b, t) => [mix(a[0], b[0], t), mix(a[1], b[1], t), mix(a[2], b[2], t)];
const rgb = (h) => [parseInt(h.slice(1, 3), 16), parseInt(h.slice(3, 5), 16), parseInt(h.slice(5, 7), 16)];
const ramp = (stops, t) => {
  t = clamp(t, 0, 1);
  for (let i = 1; i < stops.length; i++) {
    if (t <= stops[i][0]) return lerp3(stops[i - 1][1], stops[i][1], (t - stops[i - 1][0]) / (stops[i][0] - stops[i - 1][0]));
  }
  return stops[stops.length - 1][1];
};

// A fixed-seed hash for dithering, so gradients do not band in the JPEG.
const dither = (x, y) => {
  let h = (x * 374761393 + y * 668265263) | 0;
  h = Math.imul(h ^ (h >>> 13), 1274126177);
  return (((h ^ (h >>> 16)) & 0xffff) / 0xffff - 0.5) * 1.6;
};

const out = (c, x, y) => {
  const n = dither(x, y);
  return [clamp(Math.round(c[0] + n), 0, 255), clamp(Math.round(c[1] + n), 0, 255), clamp(Math.round(c[2] + n), 0, 255)];
};

// --- macOS look: glassy blue waves under a blue-to-cream sky ---

const sky = [
  [0, rgb("#123a9c")], [0.22, rgb("#2f6fe0")], [0.42, rgb("#8db8f2")], [0.56, rgb("#f4e6cc")], [1, rgb("#f7ecd8")],
];
const waves = [
  // base height, amplitude, frequency, phase, tilt, colour near the crest, colour deep down
  { base: 0.55, amp: 0.05, f: 1.3, p: 0.4, tilt: -0.08, crest: "#b9dcff", deep: "#3f7fe6" },
  { base: 0.62, amp: 0.07, f: 1.0, p: 2.1, tilt: 0.06, crest: "#8cc4ff", deep: "#1f5fd6" },
  { base: 0.7, amp: 0.08, f: 0.8, p: 4.0, tilt: -0.1, crest: "#6fb1ff", deep: "#123fb0" },
  { base: 0.79, amp: 0.07, f: 1.15, p: 1.2, tilt: 0.12, crest: "#4d97fb", deep: "#0b2c8c" },
  { base: 0.88, amp: 0.06, f: 0.9, p: 5.2, tilt: -0.05, crest: "#3b82f6", deep: "#081f6b" },
].map((w) => ({ ...w, crest: rgb(w.crest), deep: rgb(w.deep) }));

function macPixel(width, height) {
  const columns = Array.from({ length: width }, (_, x) => {
    const u = x / width;
    return waves.map((w) => w.base + w.tilt * (u - 0.5) + w.amp * Math.sin(u * Math.PI * 2 * w.f + w.p) + w.amp * 0.35 * Math.sin(u * Math.PI * 5.3 * w.f + w.p * 1.7));
  });
  const curves = (x) => columns[x];
  const px = 1 / height;
  return (u, v, x, y) => {
    // sky with a soft sun glow near the horizon
    let c = ramp(sky, v);
    const glow = Math.exp(-((u - 0.62) ** 2 * 6 + (v - 0.5) ** 2 * 40));
    c = lerp3(c, [255, 248, 232], glow * 0.5);
    const cs = curves(x);
    for (let i = 0; i < waves.length; i++) {
      const w = waves[i];
      const depth = v - cs[i];
      if (depth < -2 * px) continue;
      const edge = smoothstep(-1.2 * px, 1.2 * px, depth);
      const t = clamp(depth / 0.22, 0, 1);
      let body = lerp3(w.crest, w.deep, Math.sqrt(t));
      // glassy: a bright rim just under the crest, a sheen band, and the sky through it
      const rim = Math.exp(-((depth / 0.006) ** 2));
      const sheen = Math.exp(-(((depth - 0.035) / 0.02) ** 2)) * (0.5 + 0.5 * Math.sin(u * 9 + i));
      body = lerp3(body, [255, 255, 255], clamp(rim * 0.75 + sheen * 0.18, 0, 1));
      c = lerp3(c, body, edge * 0.86);
      // the next wave's shadow falls on this one just above its crest
      if (i + 1 < waves.length) {
        const above = cs[i + 1] - v;
        if (above > 0) c = lerp3(c, [5, 20, 70], edge * 0.28 * Math.exp(-above / 0.025));
      }
    }
    return out(c, x, y);
  };
}

// --- Windows look: deep-blue folded ribbons on dark navy ---

const ribbons = [
  // centre line y(u) = a + b·u + c·sin(f·u + p); width w; fold rate k; colours of the two faces
  { a: 0.78, b: -0.55, c: 0.08, f: 3.2, p: 0.3, w: 0.075, k: 5.1, front: "#2f6bff", back: "#0b2a8f" },
  { a: 0.9, b: -0.5, c: 0.06, f: 2.6, p: 2.0, w: 0.06, k: 6.3, front: "#1f4fe0", back: "#091f6e" },
  { a: 0.64, b: -0.42, c: 0.07, f: 3.8, p: 4.1, w: 0.05, k: 4.4, front: "#4a86ff", back: "#102f9c" },
  { a: 1.05, b: -0.62, c: 0.05, f: 2.2, p: 1.1, w: 0.09, k: 3.7, front: "#1a3fc4", back: "#06185a" },
  { a: 0.52, b: -0.3, c: 0.05, f: 4.4, p: 5.6, w: 0.035, k: 7.2, front: "#5b93ff", back: "#13339e" },
].map((r) => ({ ...r, front: rgb(r.front), back: rgb(r.back) }));

function windowsPixel(width, height) {
  const aspect = width / height;
  const columns = Array.from({ length: width }, (_, x) => {
    const u = x / width;
    return ribbons.map((r) => {
      const phase = r.k * u + r.p;
      const fold = Math.cos(phase);
      return { y: r.a + r.b * u + r.c * Math.sin(r.f * u + r.p), half: r.w * (0.18 + 0.82 * Math.abs(fold)), fold, light: 0.6 + 0.4 * Math.sin(phase * 0.5 + 1) };
    });
  });
  const at = (x) => columns[x];
  const px = 1 / height;
  return (u, v, x, y) => {
    const d = Math.hypot((u - 0.55) * aspect, v - 0.5);
    let c = lerp3([22, 48, 120], [4, 9, 28], clamp(d / 1.05, 0, 1) ** 0.8);
    const cols = at(x);
    for (let i = ribbons.length - 1; i >= 0; i--) {
      const r = ribbons[i], s = cols[i];
      const off = v - s.y;
      // soft shadow of the ribbon on what lies behind
      c = lerp3(c, [2, 5, 18], 0.35 * Math.exp(-(((off - 0.02) / (s.half + 0.05)) ** 2)));
      const inside = smoothstep(s.half + 1.2 * px, s.half - 1.2 * px, Math.abs(off));
      if (inside <= 0) continue;
      const t = off / s.half; // -1..1 across the ribbon
      const face = lerp3(r.back, r.front, smoothstep(-0.3, 0.3, s.fold));
      // curvature: light across the width, a bright edge on the lit side
      const shade = 0.55 + 0.45 * (1 - t * t) * s.light;
      let col = [face[0] * shade, face[1] * shade, face[2] * shade];
      const edgeHi = Math.exp(-(((t + 0.85) / 0.12) ** 2)) * mix(0.25, 0.55, smoothstep(-0.3, 0.3, s.fold));
      col = lerp3(col, [170, 205, 255], edgeHi);
      // darker where the ribbon turns over (narrow parts)
      col = lerp3(col, [2, 8, 30], (1 - Math.abs(s.fold)) ** 3 * 0.55);
      c = lerp3(c, col, inside * 0.94);
    }
    return out(c, x, y);
  };
}

export const wallpapers = [
  { name: "macos-background.jpg", width: 2400, height: 2400, make: macPixel },
  { name: "windows-background.jpg", width: 3840, height: 2160, make: windowsPixel },
].map((w) => ({ ...w, pixel: w.make(w.width, w.height) }));
