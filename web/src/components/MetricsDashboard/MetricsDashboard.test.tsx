import { fireEvent, render } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import type { Language } from "../../lib/config";
import { translateDashboardLabel } from "../../lib/content";
import type { MetricRecord, MetricSeverity } from "../../lib/simulation";
import { severityPalette } from "../../lib/metricCharts";
import { MetricsDashboard, type MetricsDashboardProps } from "./MetricsDashboard";
import styles from "./MetricsDashboard.module.css";

const definitions = [
  ["err", "Build Health", "%", 96],
  ["p95", "Local Server", "ms", 120],
  ["queue", "Test Coverage", "%", 84],
  ["cpu", "Bundle Size", "KB", 420],
  ["db", "Memory Usage", "%", 31],
  ["api", "Last Build", "%", 100],
] as const;

/** Six records at their baselines, as the engine orders them, with changes per id. */
function metrics(language: Language = "en", change: Partial<Record<string, Partial<MetricRecord>>> = {}): MetricRecord[] {
  return definitions.map(([id, label, unit, baseline]) => ({
    id,
    label: translateDashboardLabel(label, language),
    unit,
    value: baseline,
    delta: 0,
    baseline,
    history: Array.from({ length: 18 }, () => baseline),
    spike: false,
    severity: "stable" as MetricSeverity,
    ...change[id],
  }));
}

function props(change: Partial<MetricsDashboardProps> = {}): MetricsDashboardProps {
  return {
    metrics: metrics(),
    vantorell: false,
    language: "en",
    colorMode: "dark",
    operatingSystem: "windows",
    macWindowControls: null,
    onMacTitleBarPointerDown: vi.fn(),
    ...change,
  };
}

const text = (root: ParentNode, className: string) => [...root.querySelectorAll(`.${className}`)].map((el) => el.textContent);

describe("MetricsDashboard", () => {
  it.each([
    ["en", "Workspace Metrics", "last 15 minutes", "Bundle Size 420KB stable", ["Status", "Stable", "Build", "ready", "Freshness", "12s ago"], "+0KB vs prev", ["baseline 420KB", "min 420KB / max 420KB"]],
    ["fr", "Métriques de l’espace de travail", "15 dernières minutes", "Taille du bundle 420KB stable", ["Statut", "Stable", "Build", "prêt", "Fraîcheur", "il y a 12 s"], "+0KB vs préc.", ["référence 420KB", "min 420KB / max 420KB"]],
    ["es", "Métricas del espacio de trabajo", "últimos 15 minutos", "Tamaño del bundle 420KB estable", ["Estado", "Estable", "Build", "listo", "Actualización", "hace 12 s"], "+0KB vs anterior", ["base 420KB", "mín 420KB / máx 420KB"]],
    ["de", "Workspace-Metriken", "letzte 15 Minuten", "Bundle-Größe 420KB stabil", ["Status", "Stabil", "Build", "bereit", "Aktualität", "vor 12 s"], "+0KB ggü. vorher", ["Basiswert 420KB", "min 420KB / max 420KB"]],
  ] as const)("speaks %s, while the severity pills keep their ids", (language, title, signal, badge, summary, delta, footer) => {
    const { container } = render(<MetricsDashboard {...props({ language, metrics: metrics(language) })} />);
    expect(text(container, styles.title)).toEqual([title]);
    expect(text(container, styles.signalLabel)).toEqual([signal]);
    expect(text(container, styles.summaryBadge)).toEqual([badge]);
    expect([...container.querySelectorAll(`.${styles.summaryCard} > div`)].map((el) => el.textContent)).toEqual(summary);
    const cpu = container.querySelector('[data-metric="cpu"]')!;
    expect(text(cpu, styles.metricDelta)).toEqual([delta]);
    expect([...cpu.querySelector(`.${styles.metricFooter}`)!.children].map((el) => el.textContent)).toEqual(footer);
    expect(text(container, styles.metricSeverity)).toEqual(Array(6).fill("stable"));
    expect(text(container, styles.metricLabel)).toEqual(definitions.map(([, label]) => translateDashboardLabel(label, language)));
  });

  it("sums up the headline metric's severity, with Status stable whatever happens", () => {
    const critical = metrics("en", {
      err: { value: 113, delta: -3, severity: "critical", history: [...Array(17).fill(96), 113] },
      cpu: { value: 530, delta: 12, severity: "elevated" },
    });
    const { container, rerender } = render(<MetricsDashboard {...props({ metrics: critical, vantorell: true })} />);
    expect(text(container, styles.signalLabel)).toEqual(["needs review"]);
    expect(container.querySelector(`.${styles.summaryBadge}`)).toHaveAttribute("data-severity", "elevated");
    expect(text(container, styles.summaryValue)).toEqual(["Stable", "checking", "12s ago"]);
    const err = container.querySelector('[data-metric="err"]')!;
    expect(err).toHaveAttribute("data-severity", "critical");
    expect(text(err, styles.metricValue)).toEqual(["113%"]);
    expect(text(err, styles.metricDelta)).toEqual(["-3% vs prev"]);
    expect(text(err, styles.metricFooter)).toEqual(["baseline 96%min 96% / max 113%"]);

    // a tie on the largest value keeps the earlier record
    const tied = metrics("en", { err: { value: 640, severity: "critical" }, cpu: { value: 640, severity: "critical" } });
    rerender(<MetricsDashboard {...props({ metrics: tied })} />);
    expect(text(container, styles.summaryBadge)).toEqual(["Build Health 640% critical"]);
    expect(text(container, styles.signalLabel)).toEqual(["degraded live signal"]);
    expect(text(container, styles.summaryValue)).toEqual(["Stable", "needs review", "12s ago"]);

    rerender(<MetricsDashboard {...props({ vantorell: true })} />);
    expect(text(container, styles.signalLabel)).toEqual(["watching live"]);
  });

  it("draws bars for err, queue and api and lines for the others, from the history", () => {
    const { container } = render(<MetricsDashboard {...props()} />);
    const kinds = [...container.querySelectorAll("[data-metric]")].map((card) => [
      card.getAttribute("data-metric"),
      card.querySelector(`.${styles.barHistory}`) ? "bars" : card.querySelector("svg") ? "line" : "none",
    ]);
    expect(kinds).toEqual([["err", "bars"], ["p95", "line"], ["queue", "bars"], ["cpu", "line"], ["db", "line"], ["api", "bars"]]);

    const bars = [...container.querySelector('[data-metric="err"]')!.querySelectorAll(`.${styles.barHistory} > div`)] as HTMLElement[];
    expect(bars).toHaveLength(18);
    expect(new Set(bars.map((bar) => `${bar.style.height} ${bar.style.backgroundColor}`))).toEqual(new Set(["100% rgba(45, 212, 191, 0.18)"]));

    const chart = container.querySelector('[data-metric="cpu"] svg')!;
    const [svg, dot] = [...chart.children];
    expect(svg.getAttribute("viewBox")).toBe("0 0 220 90");
    const [dashed, area, line] = [...svg.children];
    expect([dashed.tagName, dashed.getAttribute("y1"), dashed.getAttribute("y2"), dashed.getAttribute("stroke-dasharray")]).toEqual(["line", "85", "85", "4 4"]);
    expect([area.tagName, area.getAttribute("fill")]).toEqual(["polygon", severityPalette.stable.fill]);
    expect([line.tagName, line.getAttribute("stroke"), line.getAttribute("stroke-width")]).toEqual(["polyline", "#34d399", "3"]);
    expect(line.getAttribute("points")!.split(" ")).toHaveLength(18);
    // The dot at (220, 85) of the view, placed outside the stretch.
    expect([dot.tagName, dot.getAttribute("cx"), parseFloat(dot.getAttribute("cy")!).toFixed(3), dot.getAttribute("r")]).toEqual(["circle", "100%", "94.444", "3.5"]);
  });

  it("shows the regular layout with three summary columns before its width is measured", () => {
    const { container } = render(<MetricsDashboard {...props()} />);
    expect(container.querySelector(`.${styles.metricsGrid}`)).toHaveClass(styles.metricsGridRegular);
    expect(container.querySelector(`.${styles.headerMetaRow}`)).toHaveClass(styles.headerMetaRowWide);
    expect((container.querySelector(`.${styles.summaryGrid}`) as HTMLElement).style.gridTemplateColumns).toBe("repeat(3, minmax(0, 1fr))");
  });

  it("puts the traffic lights above the title and drags from the header in the macOS look only", () => {
    const mac = props({ operatingSystem: "macos", macWindowControls: <button type="button" data-window-control="close" /> });
    const { container, rerender } = render(<MetricsDashboard {...mac} />);
    let header = container.querySelector(`.${styles.header}`)!;
    expect(header.firstElementChild).toHaveClass(styles.macControls);
    fireEvent.pointerDown(header);
    expect(mac.onMacTitleBarPointerDown).toHaveBeenCalledTimes(1);

    const windows = props();
    rerender(<MetricsDashboard {...windows} />);
    header = container.querySelector(`.${styles.header}`)!;
    expect(header.querySelector(`.${styles.macControls}`)).toBeNull();
    fireEvent.pointerDown(header);
    expect(windows.onMacTitleBarPointerDown).not.toHaveBeenCalled();
  });
});
