/** @type {import('tailwindcss').Config} */
export default {
  content: ["./index.html", "./src/**/*.{ts,tsx}"],
  theme: {
    extend: {
      animation: {
        blink: "blink 1.2s steps(2, end) infinite",
      },
      keyframes: {
        blink: {
          "0%, 49%": { opacity: "1" },
          "50%, 100%": { opacity: "0.35" },
        },
      },
      boxShadow: {
        window: "0 28px 80px rgba(0,0,0,0.42)",
      },
      fontFamily: {
        mono: ['"IBM Plex Mono"', "SFMono-Regular", "monospace"],
      },
    },
  },
  plugins: [],
};
