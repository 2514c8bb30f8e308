// A tiny anti-aliased vector rasteriser: shapes are signed distance functions
// in design units, painted with colour functions onto a premultiplied float
// buffer. Edges get one pixel of analytic coverage, shadows a wider ramp.

export const clamp = (v, lo, hi) => (v < lo ? lo : v > hi ? hi : v);
export const mix = (a, b, t) => a + (b - a) * t;
export const smoothstep = (e0, e1, x) => {
  const t = clamp((x - e0) / (e1 - e0), 0, 1);
  return t * t * (3 - 2 * t);
};

export function hex(h, a = 1) {
  const s = h.replace("#", "");
  return [
    parseInt(s.slice(0, 2), 16) / 255,
    parseInt(s.slice(2, 4), 16) / 255,
    parseInt(s.slice(4, 6), 16) / 255,
    s.length >= 8 ? parseInt(s.slice(6, 8), 16) / 255 : a,
  ];
}

export const mixColor = (a, b, t) => [mix(a[0], b[0], t), mix(a[1], b[1], t), mix(a[2], b[2], t), mix(a[3], b[3], t)];

function sampleStops(stops, t) {
  t = clamp(t, 0, 1);
  if (t <= stops[0][0]) return stops[0][1];
  for (let i = 1; i < stops.length; i++) {
    if (t <= stops[i][0]) {
      const [t0, c0] = stops[i - 1];
      const [t1, c1] = stops[i];
      return mixColor(c0, c1, (t - t0) / (t1 - t0 || 1));
    }
  }
  return stops[stops.length - 1][1];
}

const norm = (stops) => stops.map(([t, c]) => [t, typeof c === "string" ? hex(c) : c]);

export const solid = (c) => {
  const col = typeof c === "string" ? hex(c) : c;
  return () => col;
};

export function linear(x0, y0, x1, y1, stops) {
  const s = norm(stops);
  const dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
  return (x, y) => sampleStops(s, ((x - x0) * dx + (y - y0) * dy) / len2);
}

export function radial(cx, cy, r, stops) {
  const s = norm(stops);
  return (x, y) => sampleStops(s, Math.hypot(x - cx, y - cy) / r);
}

// --- signed distance shapes (negative inside) ---

export const circle = (cx, cy, r) => (x, y) => Math.hypot(x - cx, y - cy) - r;

export function roundRect(x, y, w, h, r) {
  const cx = x + w / 2, cy = y + h / 2, hx = w / 2, hy = h / 2;
  return (px, py) => {
    const qx = Math.abs(px - cx) - hx + r, qy = Math.abs(py - cy) - hy + r;
    return Math.hypot(Math.max(qx, 0), Math.max(qy, 0)) + Math.min(Math.max(qx, qy), 0) - r;
  };
}

export function segment(ax, ay, bx, by, r) {
  const dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy || 1;
  return (x, y) => {
    const t = clamp(((x - ax) * dx + (y - ay) * dy) / l2, 0, 1);
    return Math.hypot(x - ax - dx * t, y - ay - dy * t) - r;
  };
}

export function polyline(points, r) {
  const segs = [];
  for (let i = 1; i < points.length; i++) segs.push(segment(...points[i - 1], ...points[i], r));
  return union(...segs);
}

export function polygon(pts) {
  return (x, y) => {
    let d = Infinity, s = 1;
    for (let i = 0, j = pts.length - 1; i < pts.length; j = i++) {
      const [xi, yi] = pts[i], [xj, yj] = pts[j];
      const ex = xj - xi, ey = yj - yi, wx = x - xi, wy = y - yi;
      const t = clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0, 1);
      d = Math.min(d, Math.hypot(wx - ex * t, wy - ey * t));
      const c1 = y >= yi, c2 = y < yj, c3 = ex * wy > ey * wx;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * d;
  };
}

export const union = (...fs) => (x, y) => {
  let d = Infinity;
  for (const f of fs) d = Math.min(d, f(x, y));
  return d;
};
export const intersect = (...fs) => (x, y) => {
  let d = -Infinity;
  for (const f of fs) d = Math.max(d, f(x, y));
  return d;
};
export const subtract = (a, b) => (x, y) => Math.max(a(x, y), -b(x, y));
export const ring = (f, t) => (x, y) => Math.abs(f(x, y)) - t;
export const offset = (f, o) => (x, y) => f(x, y) - o;
export const translate = (f, tx, ty) => (x, y) => f(x - tx, y - ty);
export function rotate(f, deg, cx, cy) {
  const a = (-deg * Math.PI) / 180, c = Math.cos(a), s = Math.sin(a);
  return (x, y) => {
    const dx = x - cx, dy = y - cy;
    return f(cx + dx * c - dy * s, cy + dx * s + dy * c);
  };
}

// --- the canvas ---

export class Canvas {
  // size: output pixels; units: design units across (128 for every icon)
  // zoom > 1 magnifies the drawing about the centre (the tiles fill more of the image)
  constructor(size, units = 128, zoom = 1) {
    this.w = this.h = size;
    this.units = units;
    this.scale = (size / units) * zoom;
    this.zoom = zoom;
    this.buf = new Float32Array(size * size * 4);
  }

  // design coordinate of a pixel centre
  at(i) {
    return ((i + 0.5) / (this.w / this.units) - this.units / 2) / this.zoom + this.units / 2;
  }

  // Paints `paint` where `sdf` is inside. Options: blur (design units, soft
  // edge for shadows and glows), opacity, clip (another sdf), dx/dy offset.
  fill(sdf, paint, { blur = 0, opacity = 1, clip = null, dx = 0, dy = 0 } = {}) {
    const { w, h, scale, buf } = this;
    const px = 1 / scale;
    const soft = Math.max(blur, px);
    for (let j = 0; j < h; j++) {
      const y = this.at(j);
      for (let i = 0; i < w; i++) {
        const x = this.at(i);
        let d = sdf(x - dx, y - dy);
        if (d > soft) continue;
        if (clip) d = Math.max(d, clip(x, y));
        const cov = blur > 0 ? smoothstep(soft / 2, -soft / 2, d) : clamp(0.5 - d / px, 0, 1);
        if (cov <= 0) continue;
        const c = paint(x, y);
        const a = c[3] * cov * opacity;
        if (a <= 0) continue;
        const k = (j * w + i) * 4;
        const inv = 1 - a;
        buf[k] = c[0] * a + buf[k] * inv;
        buf[k + 1] = c[1] * a + buf[k + 1] * inv;
        buf[k + 2] = c[2] * a + buf[k + 2] * inv;
        buf[k + 3] = a + buf[k + 3] * inv;
      }
    }
    return this;
  }

  // 8-bit straight-alpha RGBA
  toRGBA() {
    const out = Buffer.alloc(this.w * this.h * 4);
    for (let k = 0; k < this.buf.length; k += 4) {
      const a = this.buf[k + 3];
      if (a <= 0) continue;
      out[k] = Math.round(clamp(this.buf[k] / a, 0, 1) * 255);
      out[k + 1] = Math.round(clamp(this.buf[k + 1] / a, 0, 1) * 255);
      out[k + 2] = Math.round(clamp(this.buf[k + 2] / a, 0, 1) * 255);
      out[k + 3] = Math.round(clamp(a, 0, 1) * 255);
    }
    return out;
  }
}
