export default function App() {
  return <div className="h-screen w-screen bg-black text-white">Vantorell</div>;
}
