import { memo } from "react";
import { translate } from "../../lib/messages";
import { chartKind } from "../../lib/metricCharts";
import { formatMetricDelta, formatMetricValue, historyRange } from "../../lib/metricSummary";
import type { MetricRecord } from "../../lib/simulation";
import { BarHistoryChart, LineHistoryChart } from "./HistoryCharts";
import styles from "./MetricsDashboard.module.css";

export interface MetricCardProps {
  metric: MetricRecord;
  narrow: boolean;
  language: string;
}

const pick = (narrow: boolean, narrowClass: string, regularClass: string) => (narrow ? narrowClass : regularClass);

export const MetricCard = memo(function MetricCard({ metric, narrow, language }: MetricCardProps) {
  const { unit, severity } = metric;
  const { min, max } = historyRange(metric);
  const Chart = chartKind(metric.id) === "bars" ? BarHistoryChart : LineHistoryChart;
  return (
    <div
      className={`${styles.metricCard} ${pick(narrow, styles.metricCardNarrow, styles.metricCardRegular)}`}
      data-metric={metric.id}
      data-severity={severity}
    >
      <div className={styles.metricHeader}>
        <div>
          <div className={styles.metricLabel}>{metric.label}</div>
          <div className={`${styles.metricValue} ${pick(narrow, styles.metricValueNarrow, styles.metricValueRegular)}`}>
            {formatMetricValue(metric.value, unit)}
          </div>
          <div className={styles.metricDelta}>{`${formatMetricDelta(metric.delta, unit)} ${translate(language, "vs prev")}`}</div>
        </div>
        {/* The severity id itself, the same in every language. */}
        <div className={styles.metricSeverity} data-severity={severity}>
          {severity}
        </div>
      </div>
      <div className={`${styles.chartSurface} ${pick(narrow, styles.chartSurfaceNarrow, styles.chartSurfaceRegular)}`}>
        <Chart history={metric.history} baseline={metric.baseline} severity={severity} />
      </div>
      <div className={`${styles.metricFooter} ${pick(narrow, styles.metricFooterNarrow, styles.metricFooterWide)}`}>
        <span>{`${translate(language, "baseline")} ${formatMetricValue(metric.baseline, unit)}`}</span>
        <span className={narrow ? styles.metricFooterSecondary : undefined}>
          {`${translate(language, "min")} ${formatMetricValue(min, unit)} / ${translate(language, "max")} ${formatMetricValue(max, unit)}`}
        </span>
      </div>
    </div>
  );
});
