import { barGeometry, lineGeometry, lineViewHeight, lineViewWidth, severityPalette } from "../../lib/metricCharts";
import type { MetricSeverity } from "../../lib/simulation";
import styles from "./MetricsDashboard.module.css";

export interface HistoryChartProps {
  history: readonly number[];
  baseline: number;
  severity: MetricSeverity;
}

export function BarHistoryChart({ history, baseline, severity }: HistoryChartProps) {
  const colours = severityPalette[severity];
  return (
    <div className={styles.barHistory}>
      {barGeometry(history, baseline).map((bar, index) => (
        <div
          key={index}
          className="min-w-0 flex-1 rounded-t"
          style={{ height: `${bar.heightPercent}%`, backgroundColor: colours[bar.tone] }}
        />
      ))}
    </div>
  );
}

/**
 * The line is drawn in the 220 × 90 view stretched over the surface, with strokes and
 * dashes kept at their widths on screen; the dot sits outside the stretch, so it stays round.
 */
export function LineHistoryChart({ history, baseline, severity }: HistoryChartProps) {
  const colours = severityPalette[severity];
  const line = lineGeometry(history, baseline);
  return (
    <svg className="block h-full w-full overflow-visible" aria-hidden="true" focusable="false">
      <svg
        className="overflow-visible"
        width="100%"
        height="100%"
        viewBox={`0 0 ${lineViewWidth} ${lineViewHeight}`}
        preserveAspectRatio="none"
      >
        <line
          x1={0}
          y1={line.baselineY}
          x2={lineViewWidth}
          y2={line.baselineY}
          stroke="rgba(148,163,184,0.22)"
          strokeDasharray="4 4"
          vectorEffect="non-scaling-stroke"
        />
        <polygon points={line.area} fill={colours.fill} stroke="none" />
        <polyline
          points={line.points}
          fill="none"
          stroke={colours.stroke}
          strokeWidth={3}
          strokeLinejoin="round"
          strokeLinecap="round"
          vectorEffect="non-scaling-stroke"
        />
      </svg>
      <circle
        cx={`${(line.dot.x / lineViewWidth) * 100}%`}
        cy={`${(line.dot.y / lineViewHeight) * 100}%`}
        r={3.5}
        fill={colours.stroke}
      />
    </svg>
  );
}
