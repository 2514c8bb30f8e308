/** A small sun for "My Day"; the icon font has none, so it is drawn here in the glyph's own colour. */
export function SunGlyph({ size = 16 }: { size?: number }) {
  const rays = [0, 45, 90, 135, 180, 225, 270, 315];
  return (
    <svg width={size} height={size} viewBox="0 0 16 16" fill="none" stroke="currentColor" strokeWidth="1.2" strokeLinecap="round" aria-hidden="true">
      <circle cx="8" cy="8" r="3" />
      {rays.map((angle) => (
        <line key={angle} x1="8" y1="1.6" x2="8" y2="3.2" transform={`rotate(${angle} 8 8)`} />
      ))}
    </svg>
  );
}
