export { MetricsDashboard, type MetricsDashboardProps } from "./MetricsDashboard";
