import { memo } from "react";
import type { WindowChromeProps } from "../shared/windowChromeProps";
import type { ColorMode, Language, OperatingSystem } from "../../lib/config";
import { dashboardLayout } from "../../lib/dashboardLayout";
import { translate } from "../../lib/messages";
import { buildStatusKey, formatMetricValue, headlineMetric, signalLabelKey } from "../../lib/metricSummary";
import type { MetricRecord } from "../../lib/simulation";
import { useContainerWidth } from "../../hooks/useContainerWidth";
import { MetricCard } from "./MetricCard";
import styles from "./MetricsDashboard.module.css";

export interface MetricsDashboardProps extends WindowChromeProps {
  metrics: readonly MetricRecord[];
  vantorell: boolean;
  language: Language;
  colorMode: ColorMode;
  operatingSystem: OperatingSystem;
}

/** The live metrics: a summary of the most prominent one and a card with a history chart per metric. */
export const MetricsDashboard = memo(function MetricsDashboard({
  metrics,
  vantorell,
  language,
  colorMode,
  operatingSystem,
  macWindowControls,
  onMacTitleBarPointerDown,
}: MetricsDashboardProps) {
  const { containerRef, width } = useContainerWidth();
  const { narrow, summaryColumns } = dashboardLayout(width);
  const t = (key: string) => translate(language, key);
  const mac = operatingSystem === "macos";
  const headline = headlineMetric(metrics);
  const headlineSeverity = headline?.severity ?? "stable";
  const summary: [string, string][] = [
    ["Status", "Stable"],
    ["Build", buildStatusKey(headlineSeverity)],
    ["Freshness", "12s ago"],
  ];

  return (
    <div ref={containerRef} className={`${styles.window} ${colorMode === "light" ? styles.windowLight : styles.windowDark}`}>
      <div
        className={`${styles.header} ${narrow ? styles.headerNarrow : styles.headerRegular}`}
        onPointerDown={mac ? onMacTitleBarPointerDown : undefined}
      >
        {mac && <div className={styles.macControls}>{macWindowControls}</div>}
        <div>
          <div className={styles.title}>{t("Workspace Metrics")}</div>
          <div className={`${styles.headerMetaRow} ${narrow ? styles.headerMetaRowNarrow : styles.headerMetaRowWide}`}>
            <div className={`${styles.signalLabel} ${narrow ? styles.signalLabelNarrow : styles.signalLabelWide}`}>
              {t(signalLabelKey(headlineSeverity, vantorell))}
            </div>
            {headline && (
              <div className={narrow ? `${styles.summaryBadge} ${styles.summaryBadgeInline}` : styles.summaryBadge} data-severity={headlineSeverity}>
                {`${headline.label} ${formatMetricValue(headline.value, headline.unit)} ${t(headlineSeverity)}`}
              </div>
            )}
          </div>
          <div className={styles.summaryGrid} style={{ gridTemplateColumns: `repeat(${summaryColumns}, minmax(0, 1fr))` }}>
            {summary.map(([label, value]) => (
              <div key={label} className={styles.summaryCard}>
                <div className={styles.summaryLabel}>{t(label)}</div>
                <div className={styles.summaryValue}>{t(value)}</div>
              </div>
            ))}
          </div>
        </div>
      </div>
      <div className={`${styles.metricsGrid} ${narrow ? styles.metricsGridNarrow : styles.metricsGridRegular}`}>
        {metrics.map((metric) => (
          <MetricCard key={metric.id} metric={metric} narrow={narrow} language={language} />
        ))}
      </div>
    </div>
  );
});
